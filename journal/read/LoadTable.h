#pragma once

// The loads kept apart from the cable journal, in the designer's consumer list (another
// sheet of the workbook or another file): each journal line takes the columns it lacks
// from the consumer that shares its key — the cable's designation, the consumer's
// position or its name, letter case and blanks ignored.

#include "JournalFormat.h"
#include "JournalLayout.h"
#include "JournalRows.h"
#include "TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TLoadTable
{
public:
    // Reads every row of the list. Name is how messages call it, quotes included:
    // «Потребители.csv», or «Journal.xlsx», лист «Потребители».
    // Cells are kept in the journal's encoding, so that a line reads them as its own.
    TLoadTable(TJournalRows& Rows, const TJournalFormat& Format, std::string Name,
               TEncoding JournalEncoding);

    const TJournalLayout& Layout() const { return FLayout; }
    const std::string& Name() const { return FName; }

    // Chooses the key the journal is joined on: the first of the designation, the position
    // and the consumer's name that both have. Throws TJournalFormatError when they share
    // none, or when two consumers of the list have one key (both rows named).
    TColumn JoinOn(const TJournalLayout& Journal);
    TColumn Key() const { return FKey; }

    // The consumer's cells for a key as the journal writes it (UTF-8), or nullptr.
    const std::vector<std::string>* Find(std::string_view KeyUtf8);

    // The consumers no journal line asked for: «строка 7 (Н12)».
    std::vector<std::string> Unused() const;

private:
    struct TLoadRow
    {
        std::size_t Number = 0; // the row number the spreadsheet shows
        std::vector<std::string> Cells;
        bool Used = false;
    };

    std::string FName;
    TJournalLayout FLayout;
    TEncoding FEncoding;
    std::vector<TLoadRow> FRows;
    TColumn FKey = TColumn::Designation;
    std::unordered_map<std::string, std::size_t> FIndex;
};
