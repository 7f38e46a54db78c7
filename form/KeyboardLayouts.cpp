/*
 * Finds the letters an Alt accelerator key can mean by looking its scan code up in two constant
 * layout tables and merging the results with the typed text. Both lookups share one search, and an
 * empty view means no letter throughout. The merge keeps first occurrences, so the typed letter
 * leads.
 */
#include "KeyboardLayouts.h"

#include "TextCase.h"

#include <algorithm>
#include <array>

namespace
{
struct TKeyRow
{
    unsigned FirstScanCode;
    std::array<std::string_view, 12> Letters;
};

using TLayout = std::array<TKeyRow, 4>;

// The three letter rows, left to right from the keys of Q, A and Z, and the key left of 1.
constexpr TLayout Russian{{
    {0x10, {"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "х", "ъ"}},
    {0x1E, {"ф", "ы", "в", "а", "п", "р", "о", "л", "д", "ж", "э"}},
    {0x2C, {"я", "ч", "с", "м", "и", "т", "ь", "б", "ю"}},
    {0x29, {"ё"}},
}};

constexpr TLayout English{{
    {0x10, {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"}},
    {0x1E, {"a", "s", "d", "f", "g", "h", "j", "k", "l"}},
    {0x2C, {"z", "x", "c", "v", "b", "n", "m"}},
    {0x29, {}},
}};

std::string_view LetterOfKey(const TLayout& Layout, unsigned ScanCode)
{
    // Row spans overlap, so an empty slot must not end the search: 0x29 is slot 11 of the 0x1E
    // row, empty in Russian, and the last row then gives "ё".
    for (const TKeyRow& Row : Layout)
        if (ScanCode >= Row.FirstScanCode && ScanCode - Row.FirstScanCode < Row.Letters.size() &&
            !Row.Letters[ScanCode - Row.FirstScanCode].empty())
            return Row.Letters[ScanCode - Row.FirstScanCode];
    return {};
}
} // namespace

std::string_view RussianLetterOfKey(unsigned ScanCode)
{
    return LetterOfKey(Russian, ScanCode);
}

std::string_view EnglishLetterOfKey(unsigned ScanCode)
{
    return LetterOfKey(English, ScanCode);
}

std::vector<std::string_view> LettersOfKey(const TAcceleratorKey& Key)
{
    // The typed entry still views the caller's text, which must outlive the result.
    std::vector<std::string_view> Letters;
    for (const std::string_view Letter :
         {Key.Typed, RussianLetterOfKey(Key.ScanCode), EnglishLetterOfKey(Key.ScanCode)})
    {
        // Typed "Q" with code 0x10 gives "Q", "й"; the English "q" is dropped as a repeat.
        if (!Letter.empty() && std::none_of(Letters.begin(), Letters.end(),
                                            [Letter](std::string_view Other)
                                            { return SameTextIgnoringCase(Letter, Other); }))
            Letters.push_back(Letter);
    }
    return Letters;
}
