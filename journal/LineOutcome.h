#pragma once

// What one row of the journal came to, made afresh for each row: every writer (the
// result file, the workbook, the report, the window's details) renders it and decides
// nothing of its own, so nothing of one row can show in the next.

#include "JournalLine.h"

#include <cstddef>
#include <optional>
#include <string>

// The cable a line orders, as the journal and the engine gave it.
struct TLineCable
{
    std::string Name;             // the catalogue's brand, or insulation and conductor temperature
    bool Branded = false;         // Name is a brand of the catalogue (or one written for it)
    std::string Cores;            // "1", "2", "3" or "4"; empty when the journal does not say
    unsigned Count = 1;           // parallel cables in the feeder
    std::optional<double> Length; // m, of one cable
};

// The conditions the engine took for a line, in the report's short codes.
struct TLineConditions
{
    std::string Supply; // "~3", "~1" or "=": alternating current and phases, or direct
    std::string Voltage;
    std::string Register; // "М" or "Р"
    std::string EnvTemp;
    std::string Laying; // "Л" or "Т"
    std::string Regime; // "П", "ПК", "К30", "К60"
    std::string Sheath; // "М" or "—"
};

struct TLineOutcome
{
    std::size_t Row = 0; // as the spreadsheet numbers it
    TRowKind Kind = TRowKind::Bad;
    TLineResult Result;  // all empty for a row that was not computed
    std::string Message; // why the line failed, without its row; empty when it passed
    // For a consumer's line: its cable and conditions (a bad row has none).
    std::optional<TLineCable> Cable;
    TLineConditions Conditions;
    // A failed line's names as the journal, or its consumer list, gives them, for the
    // window's list of failed lines; empty for a line that passed.
    std::string Position;
    std::string Consumer;

    bool Failed() const { return !Message.empty(); }
};

// The message as the result file and the console give it: «Строка 12: …».
inline std::string RowMessage(std::size_t Row, const std::string& Message)
{
    return "Строка " + std::to_string(Row) + ": " + Message;
}
