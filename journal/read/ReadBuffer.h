#pragma once

// A buffer that input is read into block by block: the bytes not yet used are moved to
// its start and more are read after them; when they fill it, it doubles, up to a limit,
// so that a record or a token of any length up to that limit is held whole.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Fills up to Size bytes at Buffer and gives how many; 0 at the end of the input.
using TReadSource = std::function<std::size_t(char* Buffer, std::size_t Size)>;

// Moves Buffer's bytes from Begin to End to its start (Begin becomes 0) and reads more
// after them from Source. Gives the number of bytes read, 0 at the end of the input; none
// when the unused bytes fill a buffer that has reached Limit.
std::optional<std::size_t> RefillBuffer(std::vector<char>& Buffer, std::size_t& Begin,
                                        std::size_t& End, std::size_t Limit,
                                        const TReadSource& Source);
