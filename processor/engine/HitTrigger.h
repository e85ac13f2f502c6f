#pragma once

#include "processor/engine/Hit.h"
#include "processor/engine/TriggerGate.h"

namespace strikehold
{

/** The deciding half of hit detection. When the gate triggers, it finds the onset that belongs to the stroke and
    holds the hit back until that onset leaves the lookahead. Audio thread.
*/
class HitTrigger
{
public:
    void prepare (double sampleRate) noexcept;
    void restart() noexcept;

    /** Follows one sample. When a hit is due it is passed to `fire`, which tells whether a voice started; until one
        does, the hit is offered again in every sample. Without layers the gate runs on, but nothing is armed.
    */
    template <typename Fire>
    void process (const Measurement& m, const DetectionSettings& settings, bool hasLayers, Fire&& fire) noexcept
    {
        if (state.hitArmed)
            advanceArmedHit (m.rawLevel, settings, hasLayers, fire);

        onsets.process (state.sampleCounter, m.rawLevel, m.band, settings);

        if (pendingPick())
            retryPendingPick();

        const auto mayTrigger = ! pendingPick() && ! state.hitArmed && isClearOfLastHit (settings);
        const auto stroke = gate.process (state.sampleCounter, m, onsets, settings, mayTrigger);

        if (stroke != TriggerGate::Stroke::none && hasLayers)
            beginHit (m.rawLevel, stroke == TriggerGate::Stroke::quick);

        ++state.sampleCounter;
    }

    void disarm() noexcept { state.hitArmed = false; }

private:
    bool firstHitPending() const noexcept { return state.lastHitPosition < 0; }
    bool pendingPick() const noexcept { return state.pendingPickRemaining > 0; }

    bool isClearOfLastHit (const DetectionSettings& settings) const noexcept
    {
        return firstHitPending() || state.sampleCounter - state.lastHitPosition >= settings.hitGap;
    }

    template <typename Fire>
    void advanceArmedHit (float rawLevel, const DetectionSettings& settings, bool hasLayers, Fire& fire) noexcept
    {
        state.hit.hitPeak = std::max (state.hit.hitPeak, rawLevel);

        if (! countDown (state.hitDelay))
            return;

        if (! hasLayers || ! isClearOfLastHit (settings))
        {
            disarm();
        }
        else if (fire (state.hit))
        {
            state.lastHitPosition = state.sampleCounter;
            disarm();
        }
    }

    void beginHit (float rawLevel, bool quick) noexcept;
    void retryPendingPick() noexcept;
    bool pickPeakCandidate (bool quick) noexcept;
    void armHit (int delay, float peak, bool quick) noexcept;

    struct State
    {
        std::int64_t sampleCounter = 0; // since the last reset

        int pendingPickRemaining = 0; // how long a trigger will still wait for its onset
        bool pendingPickQuick = false;

        bool hitArmed = false;
        int hitDelay = 0;
        Hit hit;

        std::int64_t lastHitPosition = -1;
    };

    int lookaheadSamples = 1, pickPatience = 1;
    OnsetLog onsets;
    TriggerGate gate;
    State state;
};

} // namespace strikehold
