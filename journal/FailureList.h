#pragma once

// The failed lines told on the error stream, the first ListedFailures of a run. A reading
// whose verdicts a later one may change (a network's carried fault levels fail or pass a
// line otherwise) holds its messages until it is known to be the last: then they are told,
// else dropped, so that the console tells each line as its result reads, once.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class TFailureList
{
public:
    static constexpr std::size_t Listed = 20;

    // BeforeTelling runs before a message is written (a progress bar clears its line).
    TFailureList(std::ostream& Err, std::function<void()> BeforeTelling)
        : FErr(Err), FBeforeTelling(std::move(BeforeTelling))
    {
    }

    void Tell(const std::string& Message);
    void Hold(const std::string& Message);
    void TellHeld();
    void DropHeld();
    // Failures beyond those told.
    std::size_t Untold() const { return FTold > Listed ? FTold - Listed : 0; }

private:
    std::ostream& FErr;
    std::function<void()> FBeforeTelling;
    std::size_t FTold = 0;          // counted, also beyond the listed
    std::vector<std::string> FHeld; // at most those that will be listed
    std::size_t FHeldCount = 0;
};
