/*
 * A ring with one writer and one reader, whose indices count on freely and are reduced to a slot
 * only on access. The writer makes room by moving the read index itself; the reader copies first
 * and then claims its frames by a compare-exchange, which fails if that index has moved.
 */
#include "processor/exchange/ScopeRing.h"

#include <algorithm>

namespace strikehold
{

// Enough for the fields of a slot, since the indices do the ordering.
constexpr auto relaxed = std::memory_order_relaxed;

void ScopeRing::Slot::store (const ScopeFrame& frame) noexcept
{
    level.store (frame.level, relaxed);
    voiceInWindow.store (frame.voiceInWindow, relaxed);
    rawHitPeak.store (frame.rawHitPeak, relaxed);
    levelledHitPeak.store (frame.levelledHitPeak, relaxed);
    hitDetected.store (frame.hitDetected, relaxed);
    voiceStarted.store (frame.voiceStarted, relaxed);
    layer.store (frame.layer, relaxed);
    variant.store (frame.variant, relaxed);
}

// May mix two frames if the writer laps the reader; popScopeFrames() then discards the copy.
ScopeFrame ScopeRing::Slot::load() const noexcept
{
    return { .level = level.load (relaxed),
             .voiceInWindow = voiceInWindow.load (relaxed),
             .rawHitPeak = rawHitPeak.load (relaxed),
             .levelledHitPeak = levelledHitPeak.load (relaxed),
             .hitDetected = hitDetected.load (relaxed),
             .voiceStarted = voiceStarted.load (relaxed),
             .layer = layer.load (relaxed),
             .variant = variant.load (relaxed) };
}

void ScopeRing::pushScopeFrame (const ScopeFrame& frame) noexcept
{
    const auto write = scopeWriteIndex.load (relaxed);

    // Drops the oldest frame. If the exchange fails, the reader has just made room.
    if (auto read = scopeReadIndex.load(); write - read == capacity)
        scopeReadIndex.compare_exchange_strong (read, read + 1);

    // When full at read 0 and write 4095, the read index moves to 1 and the frame goes to the
    // spare slot 4095; the next one reuses slot 0.
    scopeFrames[write % scopeFrames.size()].store (frame);
    // Released after the slot is filled, so a reader that sees the new index also sees the frame.
    scopeWriteIndex.store (write + 1, std::memory_order_release);
}

void ScopeRing::clear() noexcept
{
    scopeReadIndex.store (scopeWriteIndex.load());
}

int ScopeRing::popScopeFrames (ScopeFrame* destination, int maximum) noexcept
{
    if (destination == nullptr || maximum < 1)
        return 0;

    for (auto read = scopeReadIndex.load();;)
    {
        // Unsigned subtraction survives the wrap: write 2 minus read 0xFFFFFFFE is 4.
        const auto count = std::min (scopeWriteIndex.load() - read, (std::uint32_t) maximum);

        for (std::uint32_t i = 0; i < count; ++i)
            destination[i] = scopeFrames[(read + i) % scopeFrames.size()].load();

        // On failure `read` receives the current index, and the next pass overwrites what was
        // copied.
        if (scopeReadIndex.compare_exchange_strong (read, read + count))
            return (int) count;
    }
}

} // namespace strikehold
