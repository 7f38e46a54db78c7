#pragma once

// Records written in a journal's own dialect through one buffer, so that a long journal
// costs few writes.

#include "CsvDialect.h"

#include <ostream>
#include <string>
#include <string_view>

class TCsvWriter
{
public:
    TCsvWriter(std::ostream& Stream, TCsvDialect Dialect);
    ~TCsvWriter();
    TCsvWriter(const TCsvWriter&) = delete;
    TCsvWriter& operator=(const TCsvWriter&) = delete;

    const TCsvDialect& Dialect() const { return FDialect; }

    // The byte-order mark, when the dialect has one; before the first record.
    void WriteBom();
    // Bytes as they stood in the input (a field's raw text, a record's line end).
    void WriteRaw(std::string_view Bytes) { FBuffer.append(Bytes); }
    void WriteSeparator() { FBuffer += FDialect.Separator; }
    // A UTF-8 text, encoded and quoted as the dialect needs.
    void WriteText(std::string_view Utf8);
    // The field WriteText writes, appended to Out.
    void AppendField(std::string_view Utf8, std::string& Out);
    void EndRecord();
    // Hands everything buffered to the stream; the caller checks the stream.
    void Flush();

private:
    static constexpr std::size_t FlushSize = std::size_t{1} << 20;

    std::ostream& FStream;
    TCsvDialect FDialect;
    std::string FBuffer;
    std::string FEncoded;
};
