// The CSV reader alone on short inputs: the streaming reader must read the same records
// as one pass over the whole text, whatever its block size. Fast enough to explore the
// reader's states deeply; fuzz_journal puts the whole line pipeline behind it.

#include "../tests/journal/read/CsvRecordCopies.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    // The first byte chooses the block and the separator.
    const std::size_t Block = 1 + Data[0] % 32;
    const char Separator = ";\t,"[(Data[0] >> 5) % 3];
    const std::string Text(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    if (ReadInBlocks(Text, Block, Separator) != ParseWhole(Text, Separator))
    {
        std::fprintf(stderr, "the streaming reader differs from one pass over the whole text\n");
        std::abort();
    }
    return 0;
}
