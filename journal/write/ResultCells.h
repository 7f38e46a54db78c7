#pragma once

// The result columns of one line as values, decided once for every writer: the result
// file writes them as text in the journal's decimal mark, the workbook as numeric cells,
// the report and the window's details as texts. A cell is empty where the line has no
// such result, whatever the line before had.

#include "JournalColumns.h"
#include "LineOutcome.h"

#include <array>
#include <string>
#include <string_view>

struct TResultCell
{
    enum class TKind
    {
        Empty,
        Number,  // Value with Digits after the decimal mark
        Section, // a standard cross-section, as the window lists it
        Rating,  // a device's current, as the journal writes it: "25", "12,5"
        Text,
    };
    TKind Kind = TKind::Empty;
    double Value = 0.0;
    int Digits = 0;
    TSection Section = 0;
    std::string_view Text; // the line's result or a fixed word

    bool Empty() const { return Kind == TKind::Empty; }
};

struct TResultCells
{
    // By TResultColumn; the one of «Ошибка» is left empty for Error.
    std::array<TResultCell, ResultColumnCount> Cells;
    std::string Error; // «Строка 12: …» as the result writes it; empty when the line passed
    // The network's, by NetworkResultColumnNames: written for a journal whose lines feed
    // boards.
    std::array<TResultCell, NetworkResultColumnCount> Network;

    const TResultCell& operator[](TResultColumn Column) const
    {
        return Cells[static_cast<std::size_t>(Column)];
    }
};

// The cells of a line's outcome; Cells keeps its room from line to line.
void FillResultCells(const TLineOutcome& Outcome, TResultCells& Cells);
// The cells of a result alone, Error left empty.
void FillResultCells(const TLineResult& Result, TResultCells& Cells);

// Appends the cell as text with Mark for the decimal mark; nothing for an empty cell.
void AppendCellText(const TResultCell& Cell, char Mark, std::string& Out);
