#pragma once

// The result columns of one line, as texts in the journal's own decimal mark.

#include "CsvWriter.h"
#include "JournalColumns.h"
#include "JournalLine.h"

#include <string>
#include <string_view>

// The name of what governed the cross-section, as the result and the report write it.
std::string_view GoverningText(TGoverning Governing);

// A cross-section in square millimetres, as the window lists it.
std::string SectionText(TSection Section);

class TResultFields
{
public:
    explicit TResultFields(char DecimalMark) : FDecimalMark(DecimalMark) {}

    // Writes the result columns, each after a separator. Error is the line's whole
    // message (empty when it passed).
    void Write(const TLineResult& Result, std::string_view Error, TCsvWriter& Writer);
    // The result columns left empty, each after a separator.
    static void WriteEmpty(TCsvWriter& Writer);

    // Number with Digits fractional digits and the journal's decimal mark.
    std::string Number(double Value, int Digits) const;
    // A text of the engine (written with a comma) in the journal's decimal mark.
    std::string Marked(std::string Text) const;

private:
    char FDecimalMark;
};
