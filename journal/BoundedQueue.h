#pragma once

// A short queue between two threads of one run: Push waits while it is full and Pop while
// it is empty, so that the faster side waits for the slower one and what stands between
// them never grows. Close ends every wait: Push then refuses, Pop gives what is left and
// then nothing.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

template <class TItem> class TBoundedQueue
{
public:
    explicit TBoundedQueue(std::size_t Capacity) : FCapacity(Capacity) {}

    // False, and Item left as it was, when the queue has been closed.
    bool Push(TItem&& Item)
    {
        std::unique_lock Lock(FMutex);
        FNotFull.wait(Lock, [this] { return FClosed || FItems.size() < FCapacity; });
        if (FClosed)
        {
            return false;
        }
        FItems.push_back(std::move(Item));
        FNotEmpty.notify_one();
        return true;
    }

    // Nothing once the queue is closed and empty.
    std::optional<TItem> Pop()
    {
        std::unique_lock Lock(FMutex);
        FNotEmpty.wait(Lock, [this] { return FClosed || !FItems.empty(); });
        if (FItems.empty())
        {
            return std::nullopt;
        }
        std::optional<TItem> Item(std::move(FItems.front()));
        FItems.pop_front();
        FNotFull.notify_one();
        return Item;
    }

    // Whether a Push now would wait: a hint only, since the other side may pop meanwhile.
    bool Full()
    {
        const std::lock_guard Lock(FMutex);
        return FItems.size() >= FCapacity;
    }

    void Close()
    {
        const std::lock_guard Lock(FMutex);
        FClosed = true;
        FNotFull.notify_all();
        FNotEmpty.notify_all();
    }

private:
    std::mutex FMutex;
    std::condition_variable FNotFull;
    std::condition_variable FNotEmpty;
    std::deque<TItem> FItems;
    std::size_t FCapacity;
    bool FClosed = false;
};
