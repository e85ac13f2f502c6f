/*
 * Takes the envelopes one sample at a time and answers each with a stroke or none. process() first
 * moves its timers on, then holds back until the waits set by the last stroke are over, and only
 * then tries the main path and after it the roll path. Either one ends in trigger(), which disarms
 * the gate and starts the waits again. prepare() must come first, since it derives the windows
 * from the sample rate.
 */
#pragma once

#include "processor/engine/HitDetector.h"
#include "processor/engine/OnsetLog.h"

namespace strikehold
{

/** Decides from the envelopes whether a new stroke has begun, as against the last one ringing on. Audio thread. */
class TriggerGate
{
public:
    enum class Stroke
    {
        none,
        ordinary,
        quick // close behind the one before, as in a roll or flam
    };

    void prepare (double sampleRate) noexcept
    {
        lookaheadSamples = lookaheadSamplesAt (sampleRate);
        warmupSamples = millisecondsToSamples (30.0f, sampleRate);
        soonestRoll = millisecondsToSamples (6.0f, sampleRate);
        quickWindow = millisecondsToSamples (35.0f, sampleRate);
        state = {};
    }

    /** Resets, and eases the thresholds for a moment: playback may begin in the middle of a stroke. */
    void restart() noexcept
    {
        state = {};
        // Must follow the assignment above, which zeroes the count. prepare() leaves it at 0, so
        // only a restart eases the thresholds.
        state.warmupRemaining = warmupSamples;
    }

    /** Follows one sample. `mayTrigger` is false while the last hit is still on its way, or only just played. */
    Stroke process (std::int64_t now, const Measurement& m, const OnsetLog& onsets, const DetectionSettings& settings,
                    bool mayTrigger) noexcept
    {
        const auto easing = takeEasing();
        const auto threshold = easing.threshold * settings.thresholdGain;

        trackSinceTrigger (m.fastEnvelope, settings);
        // Both countdowns run here, not inside the condition below, where short-circuiting would
        // stall one while another test fails.
        const auto refractoryDone = countDown (state.triggerRefractory);
        const auto guardDone = countDown (state.retriggerGuard);
        waitForDecay (m);

        // With a lookahead of 441 samples, the first stroke can come at `now` 440. The timers
        // above run on meanwhile, but the gate does not re-arm.
        if (now + 1 < lookaheadSamples)
            return Stroke::none;

        // Comes before the early return below, so the gate can re-arm while a trigger is still
        // barred.
        rearm (m.fastEnvelope, threshold, settings);

        // With a retrigger window of 100, the refractory count and isWithin() both give way at the
        // 100th sample after a main-path trigger, as tracking counts that sample as 100.
        if (! (mayTrigger && refractoryDone && guardDone) || state.decayWaitActive
            || isWithin (settings.retriggerWindow))
            return Stroke::none;

        if (state.rearmed && isNewStroke (m, threshold, easing, settings))
            return trigger (m.fastEnvelope, settings.retriggerWindow, settings);

        if (settings.fastRetrigger && isStrokeOfRoll (now, m, threshold, onsets))
            return trigger (m.fastEnvelope, std::max (settings.retriggerWindow / 2, 1), settings);

        return Stroke::none;
    }

private:
    // Multipliers on what a stroke must reach; 1 leaves the settings as they are, less makes
    // triggering easier.
    struct Easing
    {
        float threshold = 1.0f, rise = 1.0f, ratio = 1.0f;
    };

    // A drum that still rings must fall to these fractions of its peak before it can count as a new hit.
    static constexpr float decayedFastRatio = 0.52f, decayedSlowRatio = 0.66f;

    // Fractions of the threshold.
    static constexpr float rearmLevel = 0.6f, lateRearmLevel = 0.85f, leastRollLevel = 0.9f;
    static constexpr float neededRise = 0.1f, neededRiseWhileRecent = 0.22f;

    // Fractions of the envelope's maximum since the last trigger.
    static constexpr float strokeDip = 0.72f, rollDip = 0.68f, rollRecovery = 0.8f;

    // Uses up one sample of the warm-up, so it must be called once per sample. At 44.1 kHz the
    // easing lasts 1323 samples.
    Easing takeEasing() noexcept
    {
        if (state.warmupRemaining <= 0)
            return {};

        --state.warmupRemaining;
        return { 0.6f, 0.55f, 0.6f };
    }

    bool isTracking() const noexcept { return state.samplesSinceTrigger >= 0; }
    bool isWithin (int window) const noexcept { return isTracking() && state.samplesSinceTrigger < window; }

    // With a fraction of 0.72 and a maximum of 0.5, the minimum must be 0.36 or less. The order of
    // the extremes is not known: both start at the trigger level, so a steep rise after the
    // trigger also satisfies this.
    bool hasDippedTo (float fraction) const noexcept
    {
        return fraction * state.envelopeMaxSinceTrigger >= state.envelopeMinSinceTrigger;
    }

    void trackSinceTrigger (float fastEnvelope, const DetectionSettings& settings) noexcept
    {
        if (! isTracking())
            return;

        state.envelopeMaxSinceTrigger = std::max (state.envelopeMaxSinceTrigger, fastEnvelope);
        state.envelopeMinSinceTrigger = std::min (state.envelopeMinSinceTrigger, fastEnvelope);

        // Past the tracking window the last stroke is forgotten, and isNewStroke() no longer
        // compares against it.
        if (++state.samplesSinceTrigger > settings.trackingWindow)
            state.samplesSinceTrigger = -1;
    }

    void waitForDecay (const Measurement& m) noexcept
    {
        if (! state.decayWaitActive)
            return;

        // The peak goes on rising during the wait, so a drum that swells after its trigger has to
        // fall further.
        const auto peak = state.decayWaitPeak = std::max (state.decayWaitPeak, m.fastEnvelope);

        // countDown() stands first so that it runs whatever the envelopes do. With a peak of 0.5,
        // the fast envelope must then be down to 0.26 and the slow one to 0.33 in the same sample.
        if (countDown (state.decayWaitRemaining) && m.fastEnvelope <= decayedFastRatio * peak
            && m.slowEnvelope <= decayedSlowRatio * peak)
            state.decayWaitActive = false;
    }

    void rearm (float fastEnvelope, float threshold, const DetectionSettings& settings) noexcept
    {
        if (state.rearmed)
            return;

        // Counts samples in a row: a single one at or above the level starts the count again.
        state.belowRearmCount = fastEnvelope < rearmLevel * threshold ? state.belowRearmCount + 1 : 0;

        // For a threshold of 0.1, that is `rearmCount` samples in a row below 0.06, or just one
        // below 0.085 once the retrigger window has passed.
        state.rearmed =
            state.belowRearmCount >= settings.rearmCount
            || (state.samplesSinceTrigger >= settings.retriggerWindow && fastEnvelope < lateRearmLevel * threshold);
    }

    /** The main path. */
    bool isNewStroke (const Measurement& m, float threshold, Easing easing,
                      const DetectionSettings& settings) const noexcept
    {
        const auto lead = m.fastEnvelope - m.slowEnvelope;

        // The lead must be large both in itself and relative to the slow envelope: 0.2 over 0.05
        // leads by 0.15, a ratio of 3. The floor under the divisor keeps the ratio finite after
        // silence.
        return m.fastEnvelope >= threshold * settings.aboveFactor && lead >= settings.riseFactor * easing.rise
               && lead / std::max (m.slowEnvelope, 0.0001f) >= easing.ratio * settings.ratioFactor
               && (! isTracking() || standsApartFromLastStroke (m.fastEnvelope, threshold, settings));
    }

    bool standsApartFromLastStroke (float fastEnvelope, float threshold,
                                    const DetectionSettings& settings) const noexcept
    {
        const auto recent = isWithin (settings.recentWindow);
        // For a threshold of 0.1, the envelope must climb 0.022 above its minimum while the last
        // stroke is recent, and 0.01 later. The floor takes over at very low thresholds.
        const auto needRise = std::max (threshold * (recent ? neededRiseWhileRecent : neededRise), 0.0002f);
        const auto risen = fastEnvelope - state.envelopeMinSinceTrigger >= needRise;

        return (settings.mayFollowRecent || ! recent) && hasDippedTo (strokeDip) && risen;
    }

    /** The roll path, which does not wait for the gate to re-arm. */
    bool isStrokeOfRoll (std::int64_t now, const Measurement& m, float threshold, const OnsetLog& onsets) const noexcept
    {
        if (m.band.onset != OnsetFinder::Onset::strong)
            return false;

        // From 288 to 1680 samples at 48 kHz. The lower bound is at least 1, so this also fails
        // when nothing is tracked.
        const auto inTime = state.samplesSinceTrigger >= soonestRoll && state.samplesSinceTrigger <= quickWindow;
        // After a maximum of 0.5, the envelope must have been down to 0.34 and be back at 0.4.
        const auto recovered =
            state.envelopeMaxSinceTrigger <= 0.00001f || m.fastEnvelope >= rollRecovery * state.envelopeMaxSinceTrigger;

        return inTime && hasDippedTo (rollDip) && recovered && m.filteredLevel >= leastRollLevel * threshold
               && onsets.hasRecentCandidate (now, std::min (soonestRoll, lookaheadSamples - 1));
    }

    Stroke trigger (float fastEnvelope, int refractory, const DetectionSettings& settings) noexcept
    {
        // Read before the count is zeroed below, or every stroke would look quick.
        const auto quick = isTracking() && state.samplesSinceTrigger <= quickWindow;

        state.rearmed = false;
        state.belowRearmCount = 0;
        state.triggerRefractory = refractory;
        state.retriggerGuard = settings.detailWindow;
        state.samplesSinceTrigger = 0;
        state.decayWaitActive = true;
        state.decayWaitRemaining = settings.retriggerWindow;
        // The extremes restart from this sample, so the next stroke is measured against this one
        // alone.
        state.decayWaitPeak = state.envelopeMaxSinceTrigger = state.envelopeMinSinceTrigger = fastEnvelope;

        return quick ? Stroke::quick : Stroke::ordinary;
    }

    // Replaced as a whole by prepare() and restart(), so each default must suit an idle gate.
    // `rearmed` starts true to let the first stroke through without a quiet spell before it.
    struct State
    {
        bool rearmed = true;
        int belowRearmCount = 0;
        int triggerRefractory = 0, retriggerGuard = 0, warmupRemaining = 0;

        int samplesSinceTrigger = -1; // -1 when there was none lately; the extremes mean nothing then
        float envelopeMaxSinceTrigger = 0.0f, envelopeMinSinceTrigger = 0.0f;

        bool decayWaitActive = false;
        int decayWaitRemaining = 0;
        float decayWaitPeak = 0.0f;
    };

    int lookaheadSamples = 1, warmupSamples = 1, soonestRoll = 1, quickWindow = 1;
    State state;
};

} // namespace strikehold
