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

    /** Call at the start of each sample. If the armed hit is due, passes it to `fire`, which tells whether a voice
        started; until one does, the hit is offered again in every sample.
    */
    template <typename Fire>
    void advanceArmedHit (std::int64_t now, float rawLevel, const DetectionSettings& settings, bool hasLayers,
                          Fire&& fire) noexcept
    {
        if (! state.hitArmed)
            return;

        state.hit.hitPeak = std::max (state.hit.hitPeak, rawLevel);

        if (! countDown (state.hitDelay))
            return;

        if (! hasLayers || ! isClearOfLastHit (now, settings))
        {
            disarm();
        }
        else if (fire (state.hit))
        {
            state.lastHitPosition = now;
            disarm();
        }
    }

    /** Call once the detector has measured the sample. Without layers the gate runs on, but nothing is armed. */
    void process (const Measurement& m, OnsetLog& onsets, const DetectionSettings& settings, bool hasLayers) noexcept
    {
        if (isPickPending())
            retryPendingPick (m.now, onsets);

        const auto mayTrigger = ! isPickPending() && ! state.hitArmed && isClearOfLastHit (m.now, settings);
        const auto stroke = gate.process (m, onsets, settings, mayTrigger);

        if (stroke != TriggerGate::Stroke::none && hasLayers)
            beginHit (m.now, m.rawLevel, stroke == TriggerGate::Stroke::quick, onsets);
    }

    void disarm() noexcept { state.hitArmed = false; }

private:
    bool isFirstHitPending() const noexcept { return state.lastHitPosition < 0; }
    bool isPickPending() const noexcept { return state.pendingPickRemaining > 0; }

    bool isClearOfLastHit (std::int64_t now, const DetectionSettings& settings) const noexcept
    {
        return isFirstHitPending() || now - state.lastHitPosition >= settings.hitGap;
    }

    void beginHit (std::int64_t now, float rawLevel, bool quick, OnsetLog& onsets) noexcept;
    void retryPendingPick (std::int64_t now, OnsetLog& onsets) noexcept;
    bool pickPeakCandidate (std::int64_t now, bool quick, OnsetLog& onsets) noexcept;
    void armHit (int delay, float peak, bool quick) noexcept;

    struct State
    {
        int pendingPickRemaining = 0; // how long a trigger will still wait for its onset
        bool pendingPickQuick = false;

        bool hitArmed = false;
        int hitDelay = 0;
        Hit hit;

        std::int64_t lastHitPosition = -1;
    };

    int lookaheadSamples = 1, pickPatience = 1;
    TriggerGate gate;
    State state;
};

} // namespace strikehold
