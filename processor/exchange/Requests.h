#pragma once

#include <atomic>

namespace strikehold
{

/** Raised by any thread, taken by the audio thread. What was written before raising is seen after taking. */
class RequestFlag
{
public:
    void raise() noexcept { raised.store (true); }
    void drop() noexcept { raised.store (false, std::memory_order_relaxed); }

    /** Looks first, so that the usual "no" costs no locked instruction. */
    bool take() noexcept { return raised.load() && raised.exchange (false); }

private:
    std::atomic<bool> raised { false };
};

/** One atomic unit, so that two quick clicks cannot mix one's layer with the other's variant. */
struct alignas (8) Audition
{
    int auditionLayer = -1, auditionVariant = 0;
};

static_assert (std::atomic<Audition>::is_always_lock_free);

/** The work that other threads ask of the audio thread. */
struct Requests
{
    void requestAudition (int layer, int variant) noexcept
    {
        audition.store ({ layer, variant });
        auditionPending.raise();
    }

    std::atomic<Audition> audition;
    RequestFlag auditionPending, previewPending, stopVoicesRequested, roundRobinResetRequested;

    /** Set and cleared by the audio thread; another thread may clear it to end a preview. */
    std::atomic<bool> previewPlaying { false };
};

} // namespace strikehold
