#pragma once

// One record of a spreadsheet's CSV text: fields separated by one character, a field in
// double quotes may hold separators, quotes (doubled) and line breaks; a record ends with
// CR LF, LF or CR outside quotes, or with the end of the text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TCsvField
{
    std::string_view Raw;   // as in the text, quotes included
    std::string_view Value; // the content: quotes taken off, doubled quotes made single
};

struct TCsvRecord
{
    std::vector<TCsvField> Fields;
    std::string_view Raw;     // the whole record without its line end
    std::string_view LineEnd; // empty for a last record without one
    // A quote opened and never closed: the record was read again with quotes as plain
    // characters, ending at its first line end.
    bool UnclosedQuote = false;
    // Room for the values that differ from their raw text; kept between records.
    std::string Unquoted;
};

enum class TRecordParse
{
    Record,   // a whole record was read and Pos moved past it
    NeedMore, // the text ends inside the record and more may follow; Pos unchanged
    End,      // no more records
};

// Reads the record that starts at Pos of Text. AtEnd tells that Text holds the rest of
// the file. A quoted stretch still open after MaxQuoted bytes, or at the end of the file,
// counts as unclosed.
TRecordParse ParseCsvRecord(std::string_view Text, std::size_t& Pos, bool AtEnd, char Separator,
                            std::size_t MaxQuoted, TCsvRecord& Record);

// The text of a field as a spreadsheet writes it: in quotes, with doubled quotes, when it
// holds the separator, a quote, a line break or blanks at an edge.
void AppendCsvField(std::string_view Value, char Separator, std::string& Out);
