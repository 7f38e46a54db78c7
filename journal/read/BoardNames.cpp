#include "BoardNames.h"

#include "TextFold.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 6> Ignored = {"№", "-", "–", "—", ",", "_"};

// A full stop, hyphen or comma between digits numbers a board within a board («ЩР-1.1»,
// «ЩР-1-2»): kept as one mark, so that «ЩР-1.1» is not «ЩР-11».
std::string MarkedNumbers(std::string_view NameUtf8)
{
    std::string Text(NameUtf8);
    const auto Digit = [](char C) { return C >= '0' && C <= '9'; };
    for (std::size_t At = 1; At + 1 < Text.size(); ++At)
    {
        if ((Text[At] == '.' || Text[At] == '-' || Text[At] == ',') && Digit(Text[At - 1]) &&
            Digit(Text[At + 1]))
        {
            Text[At] = '/';
        }
    }
    return Text;
}

} // namespace

std::string BoardKey(std::string_view NameUtf8)
{
    std::string Key = SpreadsheetKey(MarkedNumbers(NameUtf8));
    for (const std::string_view Mark : Ignored)
    {
        for (std::size_t At = Key.find(Mark); At != std::string::npos; At = Key.find(Mark, At))
        {
            Key.erase(At, Mark.size());
        }
    }
    return Key;
}
