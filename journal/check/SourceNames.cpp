/*
 * Recognises supplies by how their folded names begin. The prefixes are lower-case Cyrillic and
 * compared byte by byte, so a key that has not been through the folding will not match.
 */
#include "SourceNames.h"

#include <algorithm>
#include <initializer_list>

namespace
{

bool StartsWithAny(std::string_view Key, std::initializer_list<std::string_view> Prefixes)
{
    return std::any_of(Prefixes.begin(), Prefixes.end(),
                       [Key](std::string_view Prefix) { return Key.starts_with(Prefix); });
}

} // namespace

bool IsSwitchboardKey(std::string_view Key)
{
    return StartsWithAny(Key, {"грщ", "арщ"});
}

bool IsKnownSourceKey(std::string_view Key)
{
    // Generators (ДГ, АДГ, ВГ, ТГ, «генератор»), batteries (АКБ, АБ, «аккумулятор»,
    // «батарея»), shore supply (ЩПБ, ЩПП, «берег»).
    constexpr std::string_view Battery = "аб";
    // «аб» is too short for a plain prefix: it counts only alone or directly before a digit, so
    // «аб1» matches and «абв» does not.
    return IsSwitchboardKey(Key) ||
           StartsWithAny(Key, {"дг", "адг", "вг", "тг", "генер", "акб", "аккум", "батар", "щпб",
                               "щпп", "щбп", "берег"}) ||
           (Key.starts_with(Battery) &&
            (Key.size() == Battery.size() ||
             (Key[Battery.size()] >= '0' && Key[Battery.size()] <= '9')));
}
