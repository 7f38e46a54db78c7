#pragma once

// Records of the journal's CSV kept as plain values, read in one pass over the whole
// text or through the streaming reader: the tests and the fuzzer compare the two.

#include "CsvReader.h"
#include "CsvRecord.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct TReadRecord
{
    std::vector<std::string> Values;
    std::vector<std::string> Raws;
    std::string LineEnd;
    bool UnclosedQuote = false;

    bool operator==(const TReadRecord&) const = default;
};

// A record of Cells as a reader would give it, each field's value its raw text; the
// fields are views, so Cells must outlive the record.
inline TCsvRecord RecordOfCells(const std::vector<std::string>& Cells)
{
    TCsvRecord Record;
    for (const std::string& Cell : Cells)
    {
        Record.Fields.push_back({Cell, Cell});
    }
    return Record;
}

inline TReadRecord Copy(const TCsvRecord& Record)
{
    TReadRecord Copied;
    for (const TCsvField& Field : Record.Fields)
    {
        Copied.Values.emplace_back(Field.Value);
        Copied.Raws.emplace_back(Field.Raw);
    }
    Copied.LineEnd = Record.LineEnd;
    Copied.UnclosedQuote = Record.UnclosedQuote;
    return Copied;
}

// The whole text parsed at once.
inline std::vector<TReadRecord> ParseWhole(std::string_view Text, char Separator = ';')
{
    std::vector<TReadRecord> Records;
    TCsvRecord Record;
    std::size_t Pos = 0;
    while (ParseCsvRecord(Text, Pos, true, Separator, TCsvReader::MaxQuoted, Record) ==
           TRecordParse::Record)
    {
        Records.push_back(Copy(Record));
    }
    return Records;
}

// The same text through the streaming reader in blocks of the given size.
inline std::vector<TReadRecord> ReadInBlocks(const std::string& Text, std::size_t Block,
                                             char Separator = ';')
{
    std::istringstream Stream(Text);
    TCsvReader Reader(Stream, Block);
    Reader.SetSeparator(Separator);
    std::vector<TReadRecord> Records;
    TCsvRecord Record;
    while (Reader.Next(Record))
    {
        Records.push_back(Copy(Record));
    }
    return Records;
}
