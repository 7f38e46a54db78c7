/*
 * Gathers encoded and quoted CSV fields in one buffer and passes it to the stream once a record
 * ends at or past FlushSize, or when Flush is called. The destructor writes nothing, so the caller
 * must Flush after the last record.
 */
#include "CsvWriter.h"

#include "CsvRecord.h"

#include <algorithm>
#include <utility>

TCsvWriter::TCsvWriter(std::ostream& Stream, TCsvDialect Dialect)
    : FStream(Stream), FDialect(std::move(Dialect))
{
    FBuffer.resize(FlushSize + FlushSize / 4);
}

TCsvWriter::~TCsvWriter() = default;

void TCsvWriter::WriteBom()
{
    if (FDialect.Encoding == TEncoding::Utf8WithBom)
    {
        WriteRaw(Utf8Bom);
    }
}

void TCsvWriter::WriteText(std::string_view Utf8)
{
    FField.clear();
    AppendField(Utf8, FField);
    WriteRaw(FField);
}

void TCsvWriter::AppendField(std::string_view Utf8, std::string& Out)
{
    FEncoded.clear();
    AppendEncoded(Utf8, FDialect.Encoding, FEncoded);
    AppendCsvField(FEncoded, FDialect.Separator, Out);
}

void TCsvWriter::EndRecord()
{
    WriteRaw(FDialect.LineEnd);
    if (FSize >= FlushSize)
    {
        Flush();
    }
}

void TCsvWriter::Flush()
{
    FStream.write(FBuffer.data(), static_cast<std::streamsize>(FSize));
    FSize = 0;
}

void TCsvWriter::Grow(std::size_t Size)
{
    // At least double, so that a long record does not grow the buffer field by field.
    FBuffer.resize(std::max(FSize + Size, FBuffer.size() * 2));
}
