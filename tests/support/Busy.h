#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace strikehold::test
{

/** Repeats some work on a thread of its own, until it is destroyed. The work is given the number of the round. */
class Busy
{
public:
    explicit Busy (std::function<void (int)> workToRepeat) : work (std::move (workToRepeat)) {}

    ~Busy()
    {
        running = false;
        thread.join();
    }

    /** Returns once this many rounds have been done. */
    void waitFor (int wanted) const
    {
        while (getRounds() < wanted)
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    // Relaxed, so that watching a thread does not order its work and hide a race.
    int getRounds() const { return rounds.load (std::memory_order_relaxed); }

private:
    void run()
    {
        for (; running; rounds.fetch_add (1, std::memory_order_relaxed))
        {
            work (getRounds());
            std::this_thread::yield();
        }
    }

    std::function<void (int)> work;
    std::atomic<bool> running { true };
    std::atomic<int> rounds { 0 };
    std::thread thread { [this] { run(); } };
};

} // namespace strikehold::test
