#pragma once

// A worker for the tests: its job runs only when the test says, on the test's thread, so
// that every test sees the same order of events.

#include "JournalWorker.h"

#include <stop_token>

class TManualWorker final : public TJournalWorker
{
public:
    void Start(TJob Job) override;
    void RequestStop() override { FStop.request_stop(); }
    void Stop() override;

    bool Pending() const { return static_cast<bool>(FJob); }
    // Runs the job that was started, if any.
    void Run();

private:
    TJob FJob;
    std::stop_source FStop;
};
