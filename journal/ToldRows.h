#pragma once

// The rows of a journal as a run reads them.

#include "JournalRows.h"
#include "JournalRun.h"
#include "XlsxJournalRows.h"

#include <cstddef>

// How often the progress is told: often enough for a window's bar to move smoothly, seldom
// enough to cost nothing.
inline constexpr std::size_t ProgressRecords = 256;

// The rows of a journal as they are read, the run's progress told as they come.
class TToldRows final : public TJournalRows
{
public:
    TToldRows(TJournalRows& Rows, const TXlsxJournalRows* Sheet, const TJournalProgress& Progress)
        : FRows(Rows), FSheet(Sheet), FProgress(Progress)
    {
    }

    bool Next(TCsvRecord& Record) override
    {
        if (!FRows.Next(Record))
        {
            return false;
        }
        if (++FRecords % ProgressRecords == 0)
        {
            Tell(false);
        }
        return true;
    }

    void Tell(bool Done) const
    {
        if (FProgress)
        {
            FProgress({FRecords, FSheet != nullptr ? FSheet->Read() : 0,
                       FSheet != nullptr ? FSheet->Size() : 0, Done});
        }
    }

private:
    TJournalRows& FRows;
    const TXlsxJournalRows* FSheet;
    const TJournalProgress& FProgress;
    std::size_t FRecords = 0;
};
