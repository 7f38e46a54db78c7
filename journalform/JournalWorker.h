#pragma once

// Where the window's long work runs: one job at a time, told to stop through its token.

#include <functional>
#include <stop_token>
#include <thread>

class TJournalWorker
{
public:
    using TJob = std::function<void(std::stop_token)>;

    virtual ~TJournalWorker() = default;

    // Stops the job before, if one runs, and starts Job.
    virtual void Start(TJob Job) = 0;
    // Asks the running job to stop, and returns at once.
    virtual void RequestStop() = 0;
    // Asks the running job to stop and waits for it to end.
    virtual void Stop() = 0;
};

// Each job on a thread of its own.
class TThreadWorker final : public TJournalWorker
{
public:
    TThreadWorker() = default;
    ~TThreadWorker() override { Stop(); }
    TThreadWorker(const TThreadWorker&) = delete;
    TThreadWorker& operator=(const TThreadWorker&) = delete;

    void Start(TJob Job) override;
    void RequestStop() override { FThread.request_stop(); }
    void Stop() override;

private:
    std::jthread FThread;
};
