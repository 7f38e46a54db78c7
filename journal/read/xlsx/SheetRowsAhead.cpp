#include "SheetRowsAhead.h"

namespace
{

// Batches in the queue: the reading stays this far ahead and no farther.
constexpr std::size_t QueuedBatches = 4;
// Rows in a batch: few at first, so that a header found in the first rows waits for
// little, then enough that handing them over costs next to nothing.
constexpr std::size_t FirstBatchRows = 16;
constexpr std::size_t BatchRows = 128;
// The text start of a cell whose text is not copied into the batch.
constexpr std::size_t NotCopied = static_cast<std::size_t>(-1);

} // namespace

TSheetRowsAhead::TSheetRowsAhead(std::unique_ptr<TOpenSheet> Sheet)
    : FSheet(std::move(Sheet)), FSize(FSheet->Size()), FFull(QueuedBatches),
      FThread([this] { Work(); })
{
}

TSheetRowsAhead::~TSheetRowsAhead()
{
    FStop = true;
    FFull.Close();
    FThread.join();
}

TSheetRowsAhead::TBatch TSheetRowsAhead::SpareBatch()
{
    const std::lock_guard Lock(FSpareMutex);
    if (FSpares.empty())
    {
        return {};
    }
    TBatch Batch = std::move(FSpares.back());
    FSpares.pop_back();
    return Batch;
}

// Up to Rows rows into Batch, their texts copied; false at the sheet's end.
bool TSheetRowsAhead::Fill(TBatch& Batch, std::size_t Rows, std::vector<TSheetCell>& Cells)
{
    TSheetReader& Reader = FSheet->Rows();
    for (std::size_t Count = 0; Count < Rows && !FStop; ++Count)
    {
        std::size_t Row = 0;
        if (!Reader.NextRow(Row, Cells))
        {
            Batch.Merged = Reader.Merged();
            return false;
        }
        for (const TSheetCell& Cell : Cells)
        {
            // A shared string stays where it is, in the workbook's table.
            const bool Shared = Cell.SharedIndex != TSheetCell::NotShared;
            Batch.TextStarts.push_back(Shared ? NotCopied : Batch.Texts.size());
            if (!Shared)
            {
                Batch.Texts.insert(Batch.Texts.end(), Cell.Text.begin(), Cell.Text.end());
            }
        }
        Batch.Cells.insert(Batch.Cells.end(), Cells.begin(), Cells.end());
        Batch.Rows.emplace_back(Row, Batch.Cells.size());
    }
    return true;
}

void TSheetRowsAhead::Work()
{
    std::vector<TSheetCell> Cells;
    std::size_t Rows = FirstBatchRows;
    bool First = true;
    while (!FStop)
    {
        TBatch Batch = SpareBatch();
        try
        {
            Batch.Last = !Fill(Batch, Rows, Cells);
        }
        catch (...)
        {
            Batch.Failure = std::current_exception();
            Batch.Last = true;
        }
        for (std::size_t Cell = 0; Cell < Batch.Cells.size(); ++Cell)
        {
            if (Batch.TextStarts[Cell] != NotCopied)
            {
                Batch.Cells[Cell].Text = std::string_view(
                    Batch.Texts.data() + Batch.TextStarts[Cell], Batch.Cells[Cell].Text.size());
            }
        }
        Batch.Read = FSheet->Read();
        if (First)
        {
            Batch.Widths = FSheet->Rows().Widths();
            First = false;
        }
        const bool Last = Batch.Last;
        if (!FFull.Push(std::move(Batch)) || Last)
        {
            return;
        }
        Rows = BatchRows;
    }
}

// The next batch in place of the one given; false when there is none.
bool TSheetRowsAhead::TakeBatch()
{
    std::optional<TBatch> Next = FFull.Pop();
    if (!Next)
    {
        return false;
    }
    if (FBatch)
    {
        FBatch->Cells.clear();
        FBatch->TextStarts.clear();
        FBatch->Rows.clear();
        FBatch->Texts.clear();
        const std::lock_guard Lock(FSpareMutex);
        FSpares.push_back(std::move(*FBatch));
    }
    FBatch = std::move(Next);
    FNextRow = 0;
    if (FFirst)
    {
        FWidths = std::move(FBatch->Widths);
        FFirst = false;
    }
    FRead = FBatch->Read;
    return true;
}

bool TSheetRowsAhead::NextRow(std::size_t& Row, std::vector<TSheetCell>& Cells)
{
    while (!FBatch || FNextRow == FBatch->Rows.size())
    {
        if (FBatch && FBatch->Last)
        {
            if (FBatch->Failure)
            {
                std::rethrow_exception(FBatch->Failure);
            }
            FMerged = FBatch->Merged;
            return false;
        }
        if (!TakeBatch())
        {
            return false;
        }
    }
    const std::size_t Begin = FNextRow == 0 ? 0 : FBatch->Rows[FNextRow - 1].second;
    const auto [Number, End] = FBatch->Rows[FNextRow++];
    Row = Number;
    Cells.assign(FBatch->Cells.begin() + static_cast<std::ptrdiff_t>(Begin),
                 FBatch->Cells.begin() + static_cast<std::ptrdiff_t>(End));
    return true;
}
