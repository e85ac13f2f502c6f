/*
 * Turns a stroke reported by the gate into one armed hit with a delay and a peak. The stroke first
 * asks the onset log for its onset. If none is there yet, the request stays pending and is
 * repeated on each later sample until an onset is found or the patience runs out, in which case
 * the stroke is dropped.
 */
#include "processor/engine/HitTrigger.h"

namespace strikehold
{

void HitTrigger::prepare (double sampleRate) noexcept
{
    lookaheadSamples = lookaheadSamplesAt (sampleRate);
    pickPatience = std::max (lookaheadSamples, millisecondsToSamples (10.0f, sampleRate) + 2);
    onsets.prepare (sampleRate);
    onsets.reset();
    gate.prepare (sampleRate);
    state = {};
}

void HitTrigger::restart() noexcept
{
    onsets.reset();
    gate.restart();
    state = {};
}

void HitTrigger::beginHit (float rawLevel, bool quick) noexcept
{
    if (pickPeakCandidate (quick))
        return;

    // The first hit is never lost for want of an onset: the trigger's own sample stands in for one.
    if (firstHitPending())
    {
        armHit (lookaheadSamples, std::min (rawLevel, Hit::largestPeak), quick);
        return;
    }

    // While this count runs, process() passes mayTrigger as false, so a single stored quick flag
    // is enough.
    state.pendingPickRemaining = pickPatience;
    state.pendingPickQuick = quick;
}

void HitTrigger::retryPendingPick() noexcept
{
    if (pickPeakCandidate (state.pendingPickQuick))
        state.pendingPickRemaining = 0;
    else
        --state.pendingPickRemaining;
}

bool HitTrigger::pickPeakCandidate (bool quick) noexcept
{
    const auto pick = onsets.pick (state.sampleCounter);

    if (pick)
        armHit (pick->delay, pick->peak, quick);

    return pick.has_value();
}

void HitTrigger::armHit (int delay, float peak, bool quick) noexcept
{
    state.hitArmed = true;
    state.hitDelay = delay;
    state.hit = { peak, quick };
}

} // namespace strikehold
