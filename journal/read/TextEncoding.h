#pragma once

// The two encodings in which Russian spreadsheets save a journal: Windows-1251, and UTF-8
// with or without a byte-order mark. The journal is computed in UTF-8, as the engine
// works, and written back in the encoding it came in.

#include <string>
#include <string_view>

enum class TEncoding
{
    Cp1251,
    Utf8,
    Utf8WithBom,
};

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// What the first bytes of a file say about it. Text with no byte above 127 reads the same
// either way and is taken as Windows-1251, the spreadsheets' own choice. AtEnd tells that
// Head is the whole file, so that a character cut at its end is not a cut block's tail.
TEncoding DetectEncoding(std::string_view Head, bool AtEnd);

// A byte-order mark of UTF-16 or UTF-32, which the journal does not read.
bool HasWideCharacterBom(std::string_view Head);

// UTF-16 without a byte-order mark, as some programs save "Unicode text": zero bytes, all on
// even or all on odd positions, where the Latin letters, digits and separators are.
bool LooksLikeUtf16(std::string_view Head);

// True when Text is well-formed UTF-8 (a sequence cut at its very end allowed when
// AllowCutEnd is set).
bool IsUtf8(std::string_view Text, bool AllowCutEnd = false);

// Appends Text, given in Encoding, to Out as UTF-8. UTF-8 that is not well-formed is
// read as Windows-1251 byte by byte, so that no text is lost or left invalid.
void AppendAsUtf8(std::string_view Text, TEncoding Encoding, std::string& Out);
std::string ToUtf8(std::string_view Text, TEncoding Encoding);

// Appends Utf8 to Out in Encoding; a character that Windows-1251 lacks becomes "?".
void AppendEncoded(std::string_view Utf8, TEncoding Encoding, std::string& Out);
std::string Encoded(std::string_view Utf8, TEncoding Encoding);
