#include "RussianKeyboard.h"

#include <array>

namespace
{
struct TKeyRow
{
    unsigned FirstScanCode;
    std::array<std::string_view, 12> Letters;
};

// The three letter rows, left to right from the keys of Q, A and Z, and the key left of 1.
constexpr std::array<TKeyRow, 4> Rows{{
    {0x10, {"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "х", "ъ"}},
    {0x1E, {"ф", "ы", "в", "а", "п", "р", "о", "л", "д", "ж", "э"}},
    {0x2C, {"я", "ч", "с", "м", "и", "т", "ь", "б", "ю"}},
    {0x29, {"ё"}},
}};
} // namespace

std::string_view RussianLetterOfKey(unsigned ScanCode)
{
    for (const TKeyRow& Row : Rows)
        if (ScanCode >= Row.FirstScanCode && ScanCode - Row.FirstScanCode < Row.Letters.size() &&
            !Row.Letters[ScanCode - Row.FirstScanCode].empty())
            return Row.Letters[ScanCode - Row.FirstScanCode];
    return {};
}
