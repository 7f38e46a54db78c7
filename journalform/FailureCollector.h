#pragma once

// The result's rows kept in memory, only as much as the window shows: the lines that
// failed, with their cells and results, and the cable to order when it is asked for. It also ends
// the check, by throwing TCheckStopped, as soon as it is asked to stop.

#include "CableOrder.h"
#include "FailedLine.h"
#include "JournalFormat.h"
#include "JournalResultWriter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <stop_token>
#include <vector>

// Thrown out of the check when it was asked to stop.
struct TCheckStopped
{
};

class TFailureCollector final : public TJournalResultWriter
{
public:
    // Order, when given, gets every line.
    TFailureCollector(const TJournalFormat& Format, std::vector<TFailedLine>& Failed,
                      std::stop_token Stop, TCableOrder* Order = nullptr);

    void Title(const TCsvRecord& Record) override;
    void Header(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Blank(const TCsvRecord& Record, const TJournalLayout& Layout) override;
    void Line(const TCsvRecord& Record, const TJournalLayout& Layout, const TLineOutcome& Outcome,
              const TResultCells& Cells) override;
    void Finish(const TJournalSummary& Summary) override;
    bool WantsCables() const override { return FOrder != nullptr; }

private:
    void StopWhenAsked() const;
    std::string Cell(const TCsvRecord& Record, std::size_t Field) const;
    std::string Cells(const TCsvRecord& Record, const TJournalLayout& Layout) const;

    TJournalFormat FFormat;
    std::vector<TFailedLine>& FFailed;
    std::stop_token FStop;
    bool FFaultColumns = false;
    std::shared_ptr<const std::vector<std::string>> FHeaders;
    TCableOrder* FOrder;
};
