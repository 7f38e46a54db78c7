#include "BoardNames.h"

#include "TextFold.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<std::string_view, 6> Ignored = {"№", "-", "–", "—", ",", "_"};

bool StartsWithAny(std::string_view Key, std::initializer_list<std::string_view> Prefixes)
{
    return std::any_of(Prefixes.begin(), Prefixes.end(),
                       [Key](std::string_view Prefix) { return Key.starts_with(Prefix); });
}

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

bool IsSwitchboardKey(std::string_view Key)
{
    return StartsWithAny(Key, {"грщ", "арщ"});
}

bool IsKnownSourceKey(std::string_view Key)
{
    // Generators (ДГ, АДГ, ВГ, ТГ, «генератор»), batteries (АКБ, АБ, «аккумулятор»,
    // «батарея»), shore supply (ЩПБ, ЩПП, «берег»).
    return IsSwitchboardKey(Key) ||
           StartsWithAny(Key, {"дг", "адг", "вг", "тг", "генер", "акб", "аккум", "батар", "щпб",
                               "щпп", "щбп", "берег"}) ||
           (Key.starts_with("аб") &&
            (Key.size() == std::string_view("аб").size() || (Key[4] >= '0' && Key[4] <= '9')));
}
