#pragma once

// Where a journal's rows come from: a CSV file or a worksheet, each row as a record of
// cells, numbered from 1 as the spreadsheet numbers them. A worksheet's record gives
// each cell's value as UTF-8 in both views of its fields (Raw and Value).

#include "CsvRecord.h"

class TJournalRows
{
public:
    virtual ~TJournalRows() = default;
    // The next row; false after the last.
    virtual bool Next(TCsvRecord& Record) = 0;
};
