// The worksheet reader alone on short inputs: any bytes as a sheet's XML, read row by
// row with a small table of shared strings. Rows must come in increasing order within
// Excel's limits, cells within its columns, and every view must lie in readable memory
// (the sanitizers check that); a sheet that cannot be read ends in TXmlError only.

#include "xlsx/SharedStrings.h"
#include "xlsx/SheetReader.h"
#include "xlsx/XmlReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{

[[noreturn]] void Fail(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

const TSharedStrings& Strings()
{
    static const std::string Table =
        "<sst><si><t>Мощность, кВт</t></si><si><r><t>На</t></r><r><t>сос</t></r></si>"
        "<si><t>_x000D_</t></si></sst>";
    static TXmlReader Xml{std::string_view(Table)};
    static const TSharedStrings Shared(Xml);
    return Shared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    // Small blocks, so that tags and texts are cut at every place.
    std::size_t Offset = 0;
    TXmlReader Xml(
        [&](char* Buffer, std::size_t Room)
        {
            const std::size_t Count = std::min({Room, Text.size() - Offset, std::size_t{7}});
            std::copy_n(Text.data() + Offset, Count, Buffer);
            Offset += Count;
            return Count;
        },
        4096);
    TSheetReader Sheet(Xml, Strings());
    std::size_t Row = 0;
    std::size_t Last = 0;
    std::vector<TSheetCell> Cells;
    try
    {
        while (Sheet.NextRow(Row, Cells))
        {
            if (Row <= Last || Row > TSheetReader::MaxRows || Cells.empty())
            {
                Fail("rows out of order, beyond the sheet, or empty");
            }
            Last = Row;
            for (const TSheetCell& Cell : Cells)
            {
                if (Cell.Column >= TSheetReader::MaxColumns)
                {
                    Fail("a cell beyond the last column");
                }
                // Every byte of the view is touched, for the sanitizers to check.
                std::size_t Sum = 0;
                for (const char C : Cell.Text)
                {
                    Sum += static_cast<unsigned char>(C);
                }
                if (Sum == static_cast<std::size_t>(-1))
                {
                    Fail("unreachable");
                }
            }
        }
    }
    catch (const TXmlError&)
    {
    }
    return 0;
}
