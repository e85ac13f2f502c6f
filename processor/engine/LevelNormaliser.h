#pragma once

#include "processor/engine/Timing.h"

namespace strikehold
{

/** A gain that brings the start of each stroke to about -6 dB, so that soft and loud strokes look alike to the
    onset finder. Audio thread.
*/
class LevelNormaliser
{
public:
    void prepare (double sampleRate) noexcept
    {
        holdSamples = millisecondsToSamples (4.0f, sampleRate);
        smoothing = Smoothing::fromMilliseconds (0.1f, 8.0f, sampleRate);
    }

    void reset() noexcept { state = {}; }

    /** Returns this sample's gain. `envelopeLead` is the fast envelope less the slow one. */
    float process (float filteredLevel, float envelopeLead, float thresholdGain) noexcept
    {
        const auto loud = filteredLevel >= loudFractionOfThreshold * thresholdGain;
        const auto rising = envelopeLead >= leastRisingLead && filteredLevel >= leastRisingLevel;

        if (loud || rising)
            open (filteredLevel);
        else if (state.normaliserOpen)
            holdOrClose();

        return state.normaliserGain = limit (smoothing.follow (state.normaliserGain, state.normaliserTarget));
    }

private:
    static constexpr float loudFractionOfThreshold = 0.55f;
    static constexpr float leastRisingLead = 0.0002f, leastRisingLevel = 0.0008f;
    static constexpr float wantedLevel = 0.50118721f;                // -6 dB
    static constexpr float leastGain = 0.35f, mostGain = 15.848933f; // +24 dB

    static float limit (float gain) noexcept { return std::clamp (gain, leastGain, mostGain); }

    void open (float filteredLevel) noexcept
    {
        state.normaliserHold = holdSamples;

        if (! std::exchange (state.normaliserOpen, true))
            state.normaliserTarget = limit (wantedLevel / std::max (filteredLevel, 0.0001f));
    }

    void holdOrClose() noexcept
    {
        if (state.normaliserHold > 0)
        {
            --state.normaliserHold;
            return;
        }

        state.normaliserOpen = false;
        state.normaliserTarget = 1.0f;
    }

    struct State
    {
        bool normaliserOpen = false;
        int normaliserHold = 0;
        float normaliserTarget = 1.0f, normaliserGain = 1.0f;
    };

    int holdSamples = 1;
    Smoothing smoothing;
    State state;
};

} // namespace strikehold
