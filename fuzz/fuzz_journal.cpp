// The journal reader and the whole line pipeline on any bytes: any encoding, quotes left
// open, line breaks inside quotes, headers anywhere, values of every kind. Besides
// surviving, the streaming reader must read the same records as one pass over the whole
// text, whatever its block size, and the result must hold one record for each record of
// the journal.

#include "../tests/journal/read/CsvRecordCopies.h"
#include "CsvResultWriter.h"
#include "CsvWriter.h"
#include "JournalCalculator.h"
#include "JournalFormat.h"
#include "JournalProcessor.h"
#include "NumberText.h"
#include "TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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

void CheckStreamingReader(std::string_view Text, std::size_t Block)
{
    if (ReadInBlocks(std::string(Text), Block) != ParseWhole(Text))
    {
        Fail("the streaming reader differs from one pass over the whole text");
    }
}

// One calculator for every input, as one serves a whole journal: no line may depend on
// the lines before it.
TJournalCalculator& Calculator()
{
    static TJournalCalculator Calculator;
    static const bool Loaded =
        (Calculator.LoadCatalogue({{"КНР", "Резина", 65}, {"ПВ3", "Поливинилхлорид", 70}}), true);
    (void)Loaded;
    return Calculator;
}

void CheckPipeline(std::string_view Text, std::size_t Block)
{
    std::istringstream Journal{std::string(Text)};
    TCsvReader Reader(Journal, Block);
    TJournalFormat Format;
    try
    {
        Format = DetectJournalFormat(Reader);
    }
    catch (const TJournalFormatError&)
    {
        return;
    }
    std::ostringstream Result;
    TCsvWriter Writer(Result, Format.Dialect);
    Writer.WriteBom();
    TJournalProcessor Processor(Calculator(), Format, nullptr, {});
    TCsvResultWriter ResultWriter(Writer);
    try
    {
        Processor.Process(Reader, ResultWriter);
    }
    catch (const TJournalFormatError&)
    {
        return; // a header that names a column twice
    }
    Writer.Flush();

    std::string_view Body = Text;
    std::string Written = Result.str();
    if (Format.Dialect.Encoding == TEncoding::Utf8WithBom)
    {
        if (!Body.starts_with(Utf8Bom) || !Written.starts_with(Utf8Bom))
        {
            Fail("the byte-order mark was not kept");
        }
        Body.remove_prefix(Utf8Bom.size());
        Written.erase(0, Utf8Bom.size());
    }
    const std::vector<TReadRecord> In = ParseWhole(Body, Format.Dialect.Separator);
    for (const TReadRecord& Record : In)
    {
        if (Record.UnclosedQuote)
        {
            return; // passed through as it was, the open quote opens the result's too
        }
    }
    const std::vector<TReadRecord> Out = ParseWhole(Written, Format.Dialect.Separator);
    if (Out.size() != In.size())
    {
        Fail("the result does not hold one record for each record of the journal");
    }
    if (Processor.Summary().Lines > In.size() ||
        Processor.Summary().Failed > Processor.Summary().Lines)
    {
        Fail("the summary counts more lines than the journal has");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*Argc*/, char*** /*Argv*/)
{
    // The journal program reads numbers with a decimal comma or point.
    SetDecimalSeparator(",");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    // The first byte chooses the reader's block, so that records are cut everywhere.
    const std::size_t Block = 1 + Data[0] % 64;
    const std::string_view Text(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    CheckStreamingReader(Text, Block);
    CheckPipeline(Text, Block);
    return 0;
}
