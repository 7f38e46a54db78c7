/*
 * Counts the line ends of a CSV file block by block, without parsing it, and adds one for a last
 * line with no line end. Line feeds and returns are counted apart, so "a\r\nb" gives 1 and 1,
 * hence 2 rows.
 */
#include "RowEstimate.h"

#include "XlsxJournalRows.h"

#include <algorithm>
#include <array>
#include <fstream>

std::size_t EstimatedRows(const std::filesystem::path& Journal, const std::stop_token& Stop)
{
    if (IsWorkbookPath(Journal))
    {
        return 0;
    }
    std::ifstream File(Journal, std::ios::binary);
    std::array<char, 1 << 16> Block{};
    std::size_t LineFeeds = 0;
    std::size_t Returns = 0;
    while (File && !Stop.stop_requested())
    {
        // The last read usually falls short and fails the stream; gcount still tells how much of
        // Block is fresh.
        File.read(Block.data(), Block.size());
        const auto End = Block.begin() + File.gcount();
        LineFeeds += static_cast<std::size_t>(std::count(Block.begin(), End, '\n'));
        Returns += static_cast<std::size_t>(std::count(Block.begin(), End, '\r'));
    }
    // A file of old Macintosh line ends has carriage returns only.
    return std::max(LineFeeds, Returns) + 1;
}
