/*
 * Sums up hits, voice starts and peak level in one frame, and pushes it to the ring once enough
 * samples have been counted. Notes go into the frame that the next advance() adds to, so they must
 * come before it.
 */
#pragma once

#include "processor/exchange/ScopeRing.h"

#include <algorithm>

namespace strikehold
{

/** Gathers what happens into scope frames. Audio thread. */
class ScopeFeed
{
public:
    void reset() noexcept { *this = {}; }

    size_t getSamplesLeftInFrame() const noexcept { return ScopeFrame::lengthInSamples - frameSampleCount; }

    void noteVoiceStart (int layer, int variant) noexcept
    {
        frame.voiceInWindow = frame.voiceStarted = true;
        frame.layer = (std::uint8_t) std::min (layer, 255);
        // Clamped before narrowing, or variant 256 would show up as 0.
        frame.variant = (std::uint8_t) std::min (variant, 255);
    }

    void noteHit (float rawPeak, float levelledPeak) noexcept
    {
        frame.hitDetected = true;
        frame.rawHitPeak = std::min (rawPeak, 1.0f);
        frame.levelledHitPeak = std::min (levelledPeak, 1.0f);
    }

    /** Accounts for a run that does not reach past the end of the frame. */
    void advance (size_t numSamples, float filteredPeak, ScopeRing& ring) noexcept
    {
        frame.level = std::max (frame.level, std::min (filteredPeak, 1.0f));
        frameSampleCount += numSamples;

        // The difference is unsigned: a run past the end would wrap it to a huge number, and the
        // frame would not be pushed.
        if (getSamplesLeftInFrame() > 0)
            return;

        ring.pushScopeFrame (frame);
        frameSampleCount = 0;
        // Hit peaks, layer and variant keep their old values, which the cleared flags mark as
        // meaningless.
        frame.level = 0.0f;
        frame.voiceInWindow = frame.voiceStarted = frame.hitDetected = false;
    }

private:
    ScopeFrame frame;
    size_t frameSampleCount = 0;
};

} // namespace strikehold
