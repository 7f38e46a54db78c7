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

} // namespace

std::string BoardKey(std::string_view NameUtf8)
{
    std::string Key = SpreadsheetKey(NameUtf8);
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
