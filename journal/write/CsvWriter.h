#pragma once

// Records written in a journal's own dialect through one buffer, so that a long journal
// costs few writes.

#include "CsvDialect.h"

#include <cstddef>
#include <cstring>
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
    void WriteRaw(std::string_view Bytes)
    {
        std::memcpy(Room(Bytes.size()), Bytes.data(), Bytes.size());
        FSize += Bytes.size();
    }
    void WriteSeparator()
    {
        *Room(1) = FDialect.Separator;
        ++FSize;
    }
    // A place for Size more bytes, written there by the caller; Commit(End) keeps those
    // written up to End.
    char* Room(std::size_t Size)
    {
        if (FBuffer.size() - FSize < Size)
        {
            Grow(Size);
        }
        return FBuffer.data() + FSize;
    }
    void Commit(const char* End) { FSize = static_cast<std::size_t>(End - FBuffer.data()); }
    // A UTF-8 text, encoded and quoted as the dialect needs.
    void WriteText(std::string_view Utf8);
    // The field WriteText writes, appended to Out.
    void AppendField(std::string_view Utf8, std::string& Out);
    void EndRecord();
    // Hands everything buffered to the stream; the caller checks the stream.
    void Flush();

private:
    static constexpr std::size_t FlushSize = std::size_t{1} << 20;

    void Grow(std::size_t Size);

    std::ostream& FStream;
    TCsvDialect FDialect;
    std::string FBuffer; // as long as its room; the first FSize bytes are written
    std::size_t FSize = 0;
    std::string FEncoded;
    std::string FField;
};
