/*
 * Keeps one job thread at most: the old job is stopped and joined before its successor starts.
 */
#include "JournalWorker.h"

#include <utility>

void TThreadWorker::Start(TJob Job)
{
    Stop();
    FThread = std::jthread(std::move(Job));
}

void TThreadWorker::Stop()
{
    if (FThread.joinable())
    {
        FThread.request_stop();
        FThread.join();
    }
}
