#pragma once

// A sheet's rows read on a thread of their own, a few hundred rows ahead of the caller,
// so that inflating and parsing the sheet overlap the work on the rows before. The rows,
// their order and their errors are those of reading the sheet on the caller's thread: an
// error comes where the rows before it end, with its own type.

#include "BoundedQueue.h"
#include "SheetReader.h"
#include "Workbook.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TSheetRowsAhead
{
public:
    explicit TSheetRowsAhead(std::unique_ptr<TOpenSheet> Sheet);
    // Stops the reading thread; the rows not yet given are dropped.
    ~TSheetRowsAhead();
    TSheetRowsAhead(const TSheetRowsAhead&) = delete;
    TSheetRowsAhead& operator=(const TSheetRowsAhead&) = delete;

    // As TSheetReader::NextRow: views stay valid until the next call. The row's cells are
    // swapped into Cells rather than copied; the vector it held goes back for a later row.
    bool NextRow(std::size_t& Row, std::vector<TSheetCell>& Cells);

    // As TSheetReader's, once the first row (or the end) has been given.
    const std::vector<TColumnWidth>& Widths() const { return FWidths; }
    // After the last row.
    const std::vector<std::string>& Merged() const { return FMerged; }
    // The part of the sheet's XML read up to the rows given: bytes, of Size.
    std::uint64_t Read() const { return FRead; }
    std::uint64_t Size() const { return FSize; }

private:
    // Rows read together, their texts held by the batch (a shared string stays in the
    // workbook's table, which outlives the reading).
    struct TBatch
    {
        // Each row's cells in a vector of its own, read into by the reader and swapped out
        // to the caller: the cells are written once, and the vectors, going round between
        // the batches and the caller, keep their room. Some beyond Rows are spare.
        std::vector<std::vector<TSheetCell>> Cells;
        std::vector<std::size_t> Numbers; // of the rows
        std::size_t Rows = 0;             // read into Cells
        // Not a string: a vector's bytes stay where they are when the batch is moved into
        // the queue and out of it, while a short string's move with it, and the views
        // made before would be left pointing at the batch's first place.
        std::vector<char> Texts;
        std::uint64_t Read = 0;
        bool Last = false;
        std::exception_ptr Failure; // what ended the reading, after the rows
        std::vector<TColumnWidth> Widths;
        std::vector<std::string> Merged;
    };

    void Work();
    bool Fill(TBatch& Batch, std::size_t Rows);
    TBatch SpareBatch();
    bool TakeBatch();

    // The reading thread alone uses the sheet.
    std::unique_ptr<TOpenSheet> FSheet;
    std::uint64_t FSize;
    TBoundedQueue<TBatch> FFull;
    std::mutex FSpareMutex;
    std::vector<TBatch> FSpares;
    std::atomic<bool> FStop = false;

    std::optional<TBatch> FBatch; // the rows being given
    std::size_t FNextRow = 0;     // in FBatch
    std::vector<TColumnWidth> FWidths;
    std::vector<std::string> FMerged;
    std::uint64_t FRead = 0;
    bool FFirst = true;
    std::thread FThread;
};
