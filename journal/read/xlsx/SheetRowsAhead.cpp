#include "SheetRowsAhead.h"

namespace
{

// Batches in the queue: the reading stays this far ahead and no farther.
constexpr std::size_t QueuedBatches = 4;
// Rows in a batch: few at first, so that a header found in the first rows waits for
// little, then enough that handing them over costs next to nothing.
constexpr std::size_t FirstBatchRows = 16;
constexpr std::size_t BatchRows = 128;

// A shared string stays where it is, in the workbook's table; any other text is copied.
bool TextCopied(const TSheetCell& Cell)
{
    return Cell.SharedIndex == TSheetCell::NotShared;
}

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
bool TSheetRowsAhead::Fill(TBatch& Batch, std::size_t Rows)
{
    TSheetReader& Reader = FSheet->Rows();
    for (std::size_t Count = 0; Count < Rows && !FStop; ++Count)
    {
        if (Batch.Rows == Batch.Cells.size())
        {
            Batch.Cells.emplace_back();
        }
        std::vector<TSheetCell>& Cells = Batch.Cells[Batch.Rows];
        std::size_t Row = 0;
        if (!Reader.NextRow(Row, Cells))
        {
            Batch.Merged = Reader.Merged();
            return false;
        }
        for (const TSheetCell& Cell : Cells)
        {
            if (TextCopied(Cell))
            {
                Batch.Texts.insert(Batch.Texts.end(), Cell.Text.begin(), Cell.Text.end());
            }
        }
        Batch.Numbers.push_back(Row);
        ++Batch.Rows;
    }
    return true;
}

void TSheetRowsAhead::Work()
{
    std::size_t Rows = FirstBatchRows;
    bool First = true;
    while (!FStop)
    {
        TBatch Batch = SpareBatch();
        try
        {
            Batch.Last = !Fill(Batch, Rows);
        }
        catch (...)
        {
            Batch.Failure = std::current_exception();
            Batch.Last = true;
        }
        // The texts were copied one after another in the cells' order.
        std::size_t Start = 0;
        for (std::size_t Row = 0; Row < Batch.Rows; ++Row)
        {
            for (TSheetCell& Cell : Batch.Cells[Row])
            {
                if (TextCopied(Cell))
                {
                    Cell.Text = std::string_view(Batch.Texts.data() + Start, Cell.Text.size());
                    Start += Cell.Text.size();
                }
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
        FBatch->Numbers.clear();
        FBatch->Rows = 0;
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
    while (!FBatch || FNextRow == FBatch->Rows)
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
    Row = FBatch->Numbers[FNextRow];
    Cells.swap(FBatch->Cells[FNextRow]);
    ++FNextRow;
    return true;
}
