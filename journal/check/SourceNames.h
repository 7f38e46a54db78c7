#pragma once

// Boards that are supplies of their own, by their names' keys (BoardKey: folded, without
// blanks, «№», hyphens and commas).

#include <string_view>

// True for the main or the emergency switchboard (ГРЩ, АРЩ): the register counts the drop
// from their busbars, so the lines into them (generators, bus-ties) are not part of a path.
bool IsSwitchboardKey(std::string_view Key);

// True for a name that is a supply of its own although no line feeds it: a switchboard, a
// generator, a battery, a shore connection.
bool IsKnownSourceKey(std::string_view Key);
