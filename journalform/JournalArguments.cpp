/*
 * Decides from the command line whether the journal window is wanted and with which file, and
 * recognises journal files by extension. The option is looked for first, and a bare file name
 * counts only without it.
 */
#include "JournalArguments.h"

#include <algorithm>

namespace
{

constexpr std::string_view JournalOption = "--journal";

// Going through char8_t makes the path read the bytes as UTF-8, not in the system's narrow
// encoding.
std::filesystem::path PathOf(const std::string& Utf8)
{
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

} // namespace

std::optional<TJournalStart> JournalStartOf(std::span<const std::string> Arguments)
{
    const auto Option = std::find(Arguments.begin(), Arguments.end(), JournalOption);
    if (Option != Arguments.end())
    {
        // As the last argument, the option yields an empty path.
        const auto File = std::next(Option);
        return TJournalStart{File != Arguments.end() ? PathOf(*File) : std::filesystem::path()};
    }
    const auto File = std::find_if(Arguments.begin(), Arguments.end(),
                                   [](const std::string& Argument)
                                   { return !Argument.empty() && !Argument.starts_with('-'); });
    if (File != Arguments.end())
    {
        return TJournalStart{PathOf(*File)};
    }
    return std::nullopt;
}

bool IsJournalFileName(const std::filesystem::path& File)
{
    // Only ASCII capitals are lowered, independently of the locale: ".XLSX" matches ".xlsx".
    std::string Extension;
    for (const char8_t Letter : File.extension().u8string())
    {
        Extension +=
            static_cast<char>(Letter >= u8'A' && Letter <= u8'Z' ? Letter - u8'A' + u8'a' : Letter);
    }
    return Extension == ".csv" || Extension == ".xlsx";
}
