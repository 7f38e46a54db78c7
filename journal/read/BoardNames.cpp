#include "BoardNames.h"

#include "TextFold.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 6> Ignored = {"№", "-", "–", "—", ",", "_"};

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// The mark Ignored holds at Text's start, if any: its length.
std::size_t IgnoredAt(std::string_view Text)
{
    for (const std::string_view Mark : Ignored)
    {
        if (Text.starts_with(Mark))
        {
            return Mark.size();
        }
    }
    return 0;
}

// A full stop, hyphen or comma between digits numbers a board within a board («ЩР-1.1»,
// «ЩР-1-2»): kept as one mark, so that «ЩР-1.1» is not «ЩР-11».
bool HasMarkedNumbers(std::string_view Text)
{
    for (std::size_t At = 1; At + 1 < Text.size(); ++At)
    {
        if ((Text[At] == '.' || Text[At] == '-' || Text[At] == ',') && IsDigit(Text[At - 1]) &&
            IsDigit(Text[At + 1]))
        {
            return true;
        }
    }
    return false;
}

std::string MarkedNumbers(std::string_view NameUtf8)
{
    std::string Text(NameUtf8);
    for (std::size_t At = 1; At + 1 < Text.size(); ++At)
    {
        if ((Text[At] == '.' || Text[At] == '-' || Text[At] == ',') && IsDigit(Text[At - 1]) &&
            IsDigit(Text[At + 1]))
        {
            Text[At] = '/';
        }
    }
    return Text;
}

} // namespace

std::string BoardKey(std::string_view NameUtf8)
{
    const std::string Folded = SpreadsheetKey(
        HasMarkedNumbers(NameUtf8) ? std::string_view(MarkedNumbers(NameUtf8)) : NameUtf8);
    std::string Key;
    Key.reserve(Folded.size());
    for (std::size_t At = 0; At < Folded.size();)
    {
        const std::size_t Skipped = IgnoredAt(std::string_view(Folded).substr(At));
        if (Skipped > 0)
        {
            At += Skipped;
            continue;
        }
        Key += Folded[At++];
    }
    return Key;
}
