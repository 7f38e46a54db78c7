// The worksheet reader alone on short inputs: any bytes as a sheet's XML, read row by
// row with a small table of shared strings. Rows must come in increasing order within
// Excel's limits, cells within its columns, and every view must lie in readable memory
// (the sanitizers check that); a sheet that cannot be read ends in TXmlError only. The
// rows scanned straight from the bytes must be those read token by token, cell for cell,
// and so must the error that ends them, whatever the blocks the input comes in.

#include "xlsx/SharedStrings.h"
#include "xlsx/SheetReader.h"
#include "xlsx/XmlReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// Everything the reader gives, written out: each row and cell, the widths and merged
// ranges, and the error that ended the reading.
std::string ReadAll(std::string_view Text, std::size_t Block, TSheetScan Scan)
{
    std::size_t Offset = 0;
    TXmlReader Xml(
        [&](char* Buffer, std::size_t Room)
        {
            const std::size_t Count = std::min({Room, Text.size() - Offset, Block});
            std::copy_n(Text.data() + Offset, Count, Buffer);
            Offset += Count;
            return Count;
        },
        4096);
    TSheetReader Sheet(Xml, Strings(), Scan);
    std::size_t Row = 0;
    std::size_t Last = 0;
    std::vector<TSheetCell> Cells;
    std::string Out;
    try
    {
        while (Sheet.NextRow(Row, Cells))
        {
            if (Row <= Last || Row > TSheetReader::MaxRows || Cells.empty())
            {
                Fail("rows out of order, beyond the sheet, or empty");
            }
            Last = Row;
            Out += "row " + std::to_string(Row) + "\n";
            for (const TSheetCell& Cell : Cells)
            {
                if (Cell.Column >= TSheetReader::MaxColumns)
                {
                    Fail("a cell beyond the last column");
                }
                // Every byte of the view is read, for the sanitizers to check.
                Out += std::to_string(Cell.Column) + " " +
                       std::to_string(static_cast<int>(Cell.Kind)) + " " +
                       std::to_string(Cell.Style) + " " + std::to_string(Cell.SharedIndex) + " [" +
                       std::string(Cell.Text) + "]\n";
            }
        }
        for (const TColumnWidth& Width : Sheet.Widths())
        {
            Out += "width " + std::to_string(Width.First) + " " + std::to_string(Width.Last) + " " +
                   std::to_string(Width.Width) + "\n";
        }
        for (const std::string& Merged : Sheet.Merged())
        {
            Out += "merged " + Merged + "\n";
        }
    }
    catch (const TXmlError& Error)
    {
        Out += std::string("error ") + Error.what() + "\n";
    }
    return Out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    // Small blocks, so that tags and texts are cut at every place, and blocks as large
    // as the reader takes.
    for (const std::size_t Block : {std::size_t{7}, std::size_t{4096}})
    {
        if (ReadAll(Text, Block, TSheetScan::Common) != ReadAll(Text, Block, TSheetScan::Never))
        {
            Fail("the scanned rows differ from those read token by token");
        }
    }
    return 0;
}
