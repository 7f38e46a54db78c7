#pragma once

// The boards of a vessel's network as the journal names them in «Откуда» and «Куда».
// Designers write one board several ways («ЩР-1», «щр 1», «ЩР1», «ЩP-1» with a Latin P), so
// names are compared by a key that drops letter case, blanks, «№», hyphens, dashes, commas
// and full stops (but those between digits, «ЩР-1.1»), and takes Latin look-alikes for the
// Cyrillic letters.

#include <string>
#include <string_view>

// The key two spellings of one board share.
std::string BoardKey(std::string_view NameUtf8);
