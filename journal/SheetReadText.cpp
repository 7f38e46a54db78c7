/*
 * Words a workbook's reading progress as a percentage and, while part of the sheet is unread, an
 * estimate of the time left.
 */
#include "SheetReadText.h"

#include <algorithm>
#include <cstdint>

namespace
{

// "осталось около 3 с", "осталось около 2 мин 05 с"
std::string TimeLeftText(std::uint64_t Seconds)
{
    if (Seconds < 60)
    {
        return "осталось около " + std::to_string(Seconds) + " с";
    }
    const std::uint64_t Rest = Seconds % 60;
    return "осталось около " + std::to_string(Seconds / 60) + " мин " + (Rest < 10 ? "0" : "") +
           std::to_string(Rest) + " с";
}

} // namespace

std::string SheetReadText(const TJournalProgressStep& Step, std::chrono::milliseconds Elapsed)
{
    if (Step.Size == 0)
    {
        return {};
    }
    // Keeps the percentage within 100 and the unsigned Size - Read below from wrapping.
    const std::uint64_t Read = std::min(Step.Read, Step.Size);
    std::string Text = std::to_string(Read * 100 / Step.Size) + " % листа";
    if (Read > 0 && Read < Step.Size)
    {
        // Rounded up, a second at least: "около 0 с" would read as done.
        const auto Milliseconds =
            static_cast<std::uint64_t>(std::max<std::int64_t>(0, Elapsed.count()));
        // Assumes the pace so far holds: 25 of 100 bytes in 2000 ms gives 2000 * 75 / 25 = 6000
        // ms, shown as 6 s.
        const std::uint64_t LeftMilliseconds = Milliseconds * (Step.Size - Read) / Read;
        const std::uint64_t Left = std::max<std::uint64_t>(1, (LeftMilliseconds + 999) / 1000);
        Text += ", " + TimeLeftText(Left);
    }
    return Text;
}
