#include "processor/engine/HitTrigger.h"

namespace strikehold
{

void HitTrigger::prepare (double sampleRate) noexcept
{
    lookaheadSamples = lookaheadSamplesAt (sampleRate);
    pickPatience = std::max (lookaheadSamples, millisecondsToSamples (10.0f, sampleRate) + 2);
    gate.prepare (sampleRate);
    state = {};
}

void HitTrigger::restart() noexcept
{
    gate.restart();
    state = {};
}

void HitTrigger::beginHit (std::int64_t now, float rawLevel, bool quick, OnsetLog& onsets) noexcept
{
    if (pickPeakCandidate (now, quick, onsets))
        return;

    // The first hit is never lost for want of an onset: the trigger's own sample stands in for one.
    if (isFirstHitPending())
    {
        armHit (lookaheadSamples, std::min (rawLevel, Hit::largestPeak), quick);
        return;
    }

    state.pendingPickRemaining = pickPatience;
    state.pendingPickQuick = quick;
}

void HitTrigger::retryPendingPick (std::int64_t now, OnsetLog& onsets) noexcept
{
    if (pickPeakCandidate (now, state.pendingPickQuick, onsets))
        state.pendingPickRemaining = 0;
    else
        --state.pendingPickRemaining;
}

bool HitTrigger::pickPeakCandidate (std::int64_t now, bool quick, OnsetLog& onsets) noexcept
{
    const auto pick = onsets.pick (now);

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
