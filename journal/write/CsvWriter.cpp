#include "CsvWriter.h"

#include "CsvRecord.h"

#include <utility>

TCsvWriter::TCsvWriter(std::ostream& Stream, TCsvDialect Dialect)
    : FStream(Stream), FDialect(std::move(Dialect))
{
    FBuffer.reserve(FlushSize + FlushSize / 4);
}

TCsvWriter::~TCsvWriter() = default;

void TCsvWriter::WriteBom()
{
    if (FDialect.Encoding == TEncoding::Utf8WithBom)
    {
        FBuffer.append(Utf8Bom);
    }
}

void TCsvWriter::WriteText(std::string_view Utf8)
{
    AppendField(Utf8, FBuffer);
}

void TCsvWriter::AppendField(std::string_view Utf8, std::string& Out)
{
    FEncoded.clear();
    AppendEncoded(Utf8, FDialect.Encoding, FEncoded);
    AppendCsvField(FEncoded, FDialect.Separator, Out);
}

void TCsvWriter::EndRecord()
{
    FBuffer.append(FDialect.LineEnd);
    if (FBuffer.size() >= FlushSize)
    {
        Flush();
    }
}

void TCsvWriter::Flush()
{
    FStream.write(FBuffer.data(), static_cast<std::streamsize>(FBuffer.size()));
    FBuffer.clear();
}
