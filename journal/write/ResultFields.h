#pragma once

// The result columns of one line, as texts in the journal's own decimal mark and
// encoding. Numbers go straight into the output; the cross-sections and the recurring
// words are made once.

#include "CsvWriter.h"
#include "JournalColumns.h"
#include "JournalLine.h"
#include "ResultCells.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The name of what governed the cross-section, as the result and the report write it.
std::string_view GoverningText(TGoverning Governing);

// A cross-section in square millimetres, as the window lists it.
std::string SectionText(TSection Section);

// Appends Value with Digits fractional digits, as the engine writes numbers, with Mark
// for the decimal mark.
void AppendFixed(double Value, int Digits, char Mark, std::string& Out);
// The most decimals written: what a double carries (more were zeros on any journal's figure).
inline constexpr int MaxFixedDigits = 15;
// The most bytes PutFixed writes: the largest double's 309 digits, a sign, a mark and
// the decimals.
inline constexpr std::size_t MaxFixedSize = 328;
// Writes what AppendFixed appends at At, which has room for MaxFixedSize bytes; gives the
// end of what it wrote.
char* PutFixed(double Value, int Digits, char Mark, char* At);

class TResultFields
{
public:
    TResultFields(char DecimalMark, TEncoding Encoding);

    // The results of the short-circuit and protection checks are written too.
    void AddFaultColumns() { FColumns = ResultColumnCount; }
    // The network's results are written after all the others.
    void AddNetworkColumns() { FNetwork = true; }
    std::size_t Columns() const { return FColumns + (FNetwork ? NetworkResultColumnCount : 0); }
    // The name of result column Column, counted as Columns counts them.
    static std::string_view ColumnName(std::size_t Column, std::size_t Columns);

    // Writes the result columns, each after a separator.
    void Write(const TResultCells& Cells, TCsvWriter& Writer);
    // The result columns left empty, each after a separator.
    void WriteEmpty(TCsvWriter& Writer) const;

private:
    // A fixed word of a result cell already encoded, when it is one.
    const std::string* EncodedWord(std::string_view Utf8) const;
    // Column: counted over the result columns, then the network's.
    void WriteCell(std::size_t Column, const TResultCell& Cell, TCsvWriter& Writer);
    void WriteRecurringText(std::size_t Column, std::string_view Utf8, TCsvWriter& Writer);

    char FDecimalMark;
    std::array<std::string, SectionCount> FSections;
    // The words that recur from line to line («нагрев», «задана», …), UTF-8 and encoded.
    std::vector<std::pair<std::string_view, std::string>> FWords;
    std::string FNumber;
    // By column, the last text written there and its field as written.
    std::vector<std::pair<std::string, std::string>> FLastTexts;
    std::size_t FColumns = BasicResultColumnCount;
    bool FNetwork = false;
};
