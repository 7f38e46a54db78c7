#include "ManualWorker.h"

#include <utility>

void TManualWorker::Start(TJob Job)
{
    Stop();
    FStop = std::stop_source();
    FJob = std::move(Job);
}

void TManualWorker::Stop()
{
    // A thread would be told to stop and waited for: the job runs now, told to stop.
    FStop.request_stop();
    Run();
}

void TManualWorker::Run()
{
    if (FJob)
    {
        const TJob Job = std::move(FJob);
        FJob = nullptr;
        Job(FStop.get_token());
    }
}
