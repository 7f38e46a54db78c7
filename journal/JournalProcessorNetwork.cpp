// The journal processor's part in the network step: what each reading gives the network
// of its lines, and what the last takes back from it.

#include "JournalProcessor.h"

#include "BoardNames.h"
#include "JournalValues.h"
#include "TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

// A journal names few boards in «Откуда», line after line: their keys are kept by the
// cells as written, and the scout hears of each the first time it is met.
const std::string& TJournalProcessor::FromBoardKey(std::string_view Cell)
{
    constexpr std::size_t KeptKeys = 1024;
    const TCellKey CellKey = CellKeyOf(Cell);
    TRecentFrom& Recent = FRecentFrom[CellKey.Mixed() % FRecentFrom.size()];
    if (Recent.BoardKey != nullptr && Recent.Cell == CellKey)
    {
        return *Recent.BoardKey;
    }
    const bool Short = CellKey.Size <= TCellKey::Whole;
    if (const auto Found = FFromKeys.find(Cell); Found != FFromKeys.end())
    {
        if (Short)
        {
            Recent = {CellKey, &Found->second};
        }
        return Found->second;
    }
    if (FFromKeys.size() == KeptKeys)
    {
        FFromKeys.clear();
        FRecentFrom.fill({});
    }
    const std::string Text(TrimmedCell(ToUtf8(Cell, FFormat.Dialect.Encoding)));
    const std::string& Key = FFromKeys.emplace(std::string(Cell), BoardKey(Text)).first->second;
    if (Short)
    {
        Recent = {CellKey, &Key};
    }
    if (FScout)
    {
        FScout->LeftFrom(BoardSignature(Text), Key);
    }
    return Key;
}

// Where the line goes, told to the scout by the cell's signature, and by its key only when
// the signature is a board's.
void TJournalProcessor::Scout(const TCsvRecord& Record)
{
    if (!FLayout->Has(TColumn::To))
    {
        return;
    }
    const std::uint64_t Signature =
        BoardSignature(CellValue(Record, TColumn::To), FFormat.Dialect.Encoding);
    if (FScout->MayBeBoard(Signature))
    {
        FScout->GoesTo(Signature, BoardKey(CellText(Record, TColumn::To)));
    }
    else
    {
        FScout->GoesTo(Signature);
    }
}

void TJournalProcessor::Collect(const TCsvRecord& Record, std::size_t Row, TRowKind Kind,
                                bool Failed)
{
    if (!FLayout->Has(TColumn::From))
    {
        return;
    }
    const std::string& FromKey = FromBoardKey(CellValue(Record, TColumn::From));
    if (FromKey.empty())
    {
        return;
    }
    if (FScout && !FScout->Found())
    {
        Scout(Record);
    }
    if (FCollect->Overflowed())
    {
        return;
    }
    TNetworkLine Line = NetworkLine(Row, Kind, Failed);
    if (FScout != nullptr)
    {
        Defer(Record, FromKey, Line);
        return;
    }
    const std::string From = CellText(Record, TColumn::From);
    const std::string To = FLayout->Has(TColumn::To) ? CellText(Record, TColumn::To) : "";
    const std::string ToKey = BoardKey(To);
    Line.From = From;
    Line.To = To;
    Line.FromKey = FromKey;
    Line.ToKey = ToKey;
    FCollect->Add(Line);
}

// The line's part of the network but for its names.
TNetworkLine TJournalProcessor::NetworkLine(std::size_t Row, TRowKind Kind, bool Failed) const
{
    TNetworkLine Line;
    Line.Row = Row;
    Line.Failed = Failed;
    if (Kind == TRowKind::Line && FOutcome.Result.LoadComputed)
    {
        Line.Drop = FCalculator.DropLine(FLine);
        Line.Own = FOutcome.Result.Drop;
        Line.Section = FOutcome.Result.FinalSection;
        Line.Highest = FCalculator.Calc().SectionHighIndex();
        Line.SectionGiven = FLine.Section.has_value();
        Line.Fault = FLine.ShortCircuitCurrent;
        if (FLine.FaultChecks && FLine.ProtectionRating)
        {
            Line.Device = TFaultDevice{FLine.ProtectionType.value_or(TProtectiveDevice::Breaker),
                                       *FLine.ProtectionRating, FLine.ProtectionCharacteristic,
                                       FLine.InstantaneousSetting};
        }
        if (FLine.DropLimitGiven)
        {
            Line.GivenLimit = FLine.DropLimit;
        }
    }
    return Line;
}

// The first reading keeps a line's names as the cells write them: most journals feed no
// board, and then the network is never built and its names never made.
void TJournalProcessor::Defer(const TCsvRecord& Record, const std::string& FromKey,
                              const TNetworkLine& Line)
{
    if (FDeferred.size() == FCollect->Limit())
    {
        std::vector<TDeferredLine>().swap(FDeferred);
        std::string().swap(FDeferredNames);
        FCollect->Overflow();
        return;
    }
    TDeferredLine& Deferred = FDeferred.emplace_back();
    Deferred.Line = Line;
    const std::string_view From = TrimmedCell(CellValue(Record, TColumn::From));
    const std::string_view To =
        FLayout->Has(TColumn::To) ? TrimmedCell(CellValue(Record, TColumn::To)) : "";
    Deferred.FromSize = From.size();
    Deferred.ToSize = To.size();
    FDeferredNames += From;
    FDeferredNames += To;
    Deferred.FromKey = FromKey;
}

// At the end of the first reading: the lines kept go to the network when a line may feed
// a board, with their names made as a reading that collects them makes them.
void TJournalProcessor::AddDeferred()
{
    if (FScout != nullptr && FScout->MayHaveFeeders())
    {
        std::string_view Names = FDeferredNames;
        for (TDeferredLine& Deferred : FDeferred)
        {
            const std::string From =
                ToUtf8(Names.substr(0, Deferred.FromSize), FFormat.Dialect.Encoding);
            Names.remove_prefix(Deferred.FromSize);
            const std::string To =
                ToUtf8(Names.substr(0, Deferred.ToSize), FFormat.Dialect.Encoding);
            Names.remove_prefix(Deferred.ToSize);
            const std::string ToKey = BoardKey(To);
            Deferred.Line.From = From;
            Deferred.Line.To = To;
            Deferred.Line.FromKey = Deferred.FromKey;
            Deferred.Line.ToKey = ToKey;
            FCollect->Add(Deferred.Line);
        }
    }
    std::vector<TDeferredLine>().swap(FDeferred);
    std::string().swap(FDeferredNames);
}

// A blank «Ток КЗ, кА» takes the fault level the network carried to the line's board, so
// that the line's withstand and sensitivity are checked as with a written one.
void TJournalProcessor::CarryFault(std::size_t Row)
{
    if (FApply == nullptr || !FLine.FaultChecks || FLine.ShortCircuitCurrent)
    {
        return;
    }
    const TNetworkResult* Found = FApply->Find(Row);
    if (Found != nullptr && Found->FaultCarried)
    {
        FLine.ShortCircuitCurrent = Found->Fault;
        FLine.FaultCarried = true;
    }
}

// The network's findings for the line: its drop from the source, a larger cross-section
// the sum needed, or the sum's failure after the line's own.
void TJournalProcessor::Apply(std::size_t Row)
{
    FSummary.Network = true;
    const TNetworkResult* Found = FApply->Find(Row);
    if (Found == nullptr)
    {
        return;
    }
    FOutcome.Result.SourceDrop = Found->SourceDrop;
    FOutcome.Result.SourceDropLimit = Found->Limit;
    FOutcome.Result.SourcePath = FApply->PathText(Row);
    FOutcome.Result.BoardLoad = Found->BoardLoad;
    std::string& Problem = FOutcome.Message;
    // The sum's cross-section only ever raises what the line's own checks chose.
    if (Found->Raised && Problem.empty() &&
        (!FOutcome.Result.FinalSection || *Found->Raised > *FOutcome.Result.FinalSection))
    {
        FOutcome.Result.FinalSection = Found->Raised;
        FOutcome.Result.Drop = Found->RaisedDrop;
        FOutcome.Result.Governing = TGoverning::SourceDrop;
        if (FOutcome.Result.FarEndMinimum)
        {
            FOutcome.Result.FarEndMinimum = FCalculator.FarEndMinimumAt(FLine, *Found->Raised);
        }
        if (FOutcome.Result.FinalPermissibleCurrent)
        {
            FOutcome.Result.FinalPermissibleCurrent =
                FCalculator.Calc().GetRealCurrents()[*Found->Raised];
        }
    }
    if (Found->Selectivity.Verdict == TSelectivity::NotProven)
    {
        FOutcome.Result.Notice = Found->Selectivity.Text;
        ++FSummary.SelectivityNotices;
    }
    else if (Found->Selectivity.Verdict == TSelectivity::Fails)
    {
        Problem += (Problem.empty() ? "" : "; ") + Found->Selectivity.Text;
        FOutcome.Result.Error = Problem;
    }
    if (!Found->Error.empty())
    {
        Problem += (Problem.empty() ? "" : "; ") + Found->Error;
        FOutcome.Result.Error = Problem;
        if (Found->Replacement)
        {
            FOutcome.Result.Replacement = Found->Replacement;
            FOutcome.Result.ReplacementCableCount = FCalculator.Calc().GetCableCount();
        }
    }
}
