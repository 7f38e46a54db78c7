#pragma once

// The boards of a vessel's network as the journal names them in «Откуда» and «Куда».
// Designers write one board several ways («ЩР-1», «щр 1», «ЩР1», «ЩP-1» with a Latin P), so
// names are compared by a key that drops letter case, blanks, «№», hyphens, dashes, commas
// and full stops (but those between digits, «ЩР-1.1»), and takes Latin look-alikes for the
// Cyrillic letters.

#include "TextEncoding.h"

#include <cstdint>
#include <string>
#include <string_view>

// The key two spellings of one board share.
std::string BoardKey(std::string_view NameUtf8);

// A number that two spellings of one board share, made without folding: the digits and
// the marks between them in order, and how many characters count. Equal keys give equal
// signatures; different signatures prove different boards.
std::uint64_t BoardSignature(std::string_view NameUtf8);
// The same of a cell as the journal holds it, in Windows-1251 or UTF-8, not converted.
std::uint64_t BoardSignature(std::string_view Cell, TEncoding Encoding);
