#pragma once

// The records of a journal turned into the records of its result, one for one: titles
// above the header as they were, the header with the result columns' names after it,
// each consumer with its results, blank rows and headings with empty results. Streams
// only; the files are the caller's.

#include "JournalCalculator.h"
#include "JournalFormat.h"
#include "JournalLayout.h"
#include "JournalReport.h"
#include "JournalResultWriter.h"
#include "JournalRows.h"
#include "JournalSummary.h"
#include "ColumnReport.h"
#include "LineOutcome.h"
#include "LineParser.h"
#include "FeederScout.h"
#include "NetworkDiagram.h"
#include "NetworkTree.h"
#include "LoadTable.h"
#include "ResultCells.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TJournalProcessor
{
public:
    // Receives the error message of each failed line as it is found.
    using TFailureSink = std::function<void(const std::string& Message)>;
    // Called now and then with the number of records read; Done on the last call.
    using TProgress = std::function<void(std::size_t Records, bool Done)>;

    TJournalProcessor(TJournalCalculator& Calculator, const TJournalFormat& Format,
                      TJournalReport* Report, TFailureSink OnFailure);

    // Reads every record and writes its result. Throws TJournalFormatError for a header
    // that names a column twice, TCsvReadError when the journal cannot be read.
    void Process(TJournalRows& Rows, TJournalResultWriter& Writer, const TProgress& Progress = {});

    const TJournalSummary& Summary() const { return FSummary; }

    // The network step, readings of their own over the journal: a reading gives each
    // line's part to Network (Scout, when given, hears every line's boards, also those
    // Network does not keep); the last applies the network's findings to each line and
    // gives the network each line as checked with the levels it carried (Revise).
    void CollectNetwork(TNetwork& Network, TFeederScout* Scout)
    {
        FCollect = &Network;
        FScout = Scout;
    }
    void ApplyNetwork(TNetwork& Network) { FApply = &Network; }
    // The last reading also gives each line's figures to the diagram.
    void DrawNetwork(TNetworkDiagram& Diagram) { FDiagram = &Diagram; }
    // Lines take the columns the journal lacks from their consumer in Loads (--loads).
    void JoinLoads(TLoadTable& Loads) { FLoads = &Loads; }

private:
    void ReadHeader(const TCsvRecord& Record);
    void DescribeColumnsRead();
    void AddColumnNote(std::string Note);
    void LaidFailure();
    void ProcessLine(const TCsvRecord& Record, std::size_t Row, TJournalResultWriter& Writer);
    void BeginOutcome(std::size_t Row, TRowKind Kind);
    void Collect(const TCsvRecord& Record, std::size_t Row, TRowKind Kind, bool Failed);
    TNetworkLine NetworkLine(std::size_t Row, TRowKind Kind, bool Failed) const;
    void Defer(const TCsvRecord& Record, const std::string& FromKey, const TNetworkLine& Line);
    void AddDeferred();
    std::string_view CellValue(const TCsvRecord& Record, TColumn Column) const;
    const std::string& FromBoardKey(std::string_view Cell);
    void Scout(const TCsvRecord& Record);
    void Apply(std::size_t Row);
    void CarryFault(std::size_t Row);
    void Draw(const TCsvRecord& Record, std::size_t Row, TRowKind Kind, bool Failed);
    void DescribeCable(const TCsvRecord& Record);
    void AddToReport(const TCsvRecord& Record);
    void AddHeadingToReport(const TCsvRecord& Record, std::size_t Row);
    std::string TitleText(const TCsvRecord& Record) const;
    std::string CellText(const TCsvRecord& Record, TColumn Column) const;
    std::string WrittenFault(const TCsvRecord& Record, TRowKind Kind) const;

    TJournalCalculator& FCalculator;
    TJournalFormat FFormat;
    TJournalReport* FReport;
    TFailureSink FOnFailure;
    std::optional<TJournalLayout> FLayout;
    std::optional<TLineParser> FParser;
    std::optional<TUnreadColumnWatch> FUnreadWatch;
    TLoadTable* FLoads = nullptr;
    TJournalSummary FSummary;

    TNetwork* FCollect = nullptr;
    TNetwork* FApply = nullptr;
    TNetworkDiagram* FDiagram = nullptr;
    TFeederScout* FScout = nullptr;
    // A line of the first reading as the network will take it: its names as written, kept
    // one after another in FDeferredNames rather than each in a string of its own.
    struct TDeferredLine
    {
        TNetworkLine Line;
        std::size_t FromSize = 0;
        std::size_t ToSize = 0;
        std::string FromKey;
    };
    std::vector<TDeferredLine> FDeferred;
    std::string FDeferredNames;
    // «Откуда» as the cell holds it, and its BoardKey; looked up by a view.
    struct TCellHash
    {
        // The standard library's own name for a hash that takes views.
        using is_transparent = void; // NOLINT(readability-identifier-naming)
        std::size_t operator()(std::string_view Cell) const
        {
            return std::hash<std::string_view>{}(Cell);
        }
    };
    std::unordered_map<std::string, std::string, TCellHash, std::equal_to<>> FFromKeys;
    // The cells of FFromKeys met lately, of up to TCellKey::Whole bytes, in places by their
    // keys: found there by two comparisons, not hashed and looked up on every line.
    struct TRecentFrom
    {
        TCellKey Cell;
        const std::string* BoardKey = nullptr; // in FFromKeys; none when the place is free
    };
    std::array<TRecentFrom, 64> FRecentFrom{};

    TLineInput FLine;
    // The row being written; made afresh for each row.
    TLineOutcome FOutcome;
    // The room of the last cable's name, for the next line's: most names are too long to
    // be kept inside a string.
    std::string FCableNameRoom;
    TResultCells FCells;
};
