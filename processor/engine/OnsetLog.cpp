/*
 * Groups onsets into stroke candidates and later picks the one that belongs to a trigger. An onset
 * either joins the newest candidate or starts another, and then reopens the window in which
 * process() raises that candidate's peak. pick() uses the candidate up and reads the raw level
 * ring around it for the final peak.
 */
#include "processor/engine/OnsetLog.h"

namespace strikehold
{

// Between two strokes, the onset ratio falls at least to this fraction of the first one's.
constexpr float dipBetweenStrokes = 0.82f;

void OnsetLog::prepare (double sampleRate) noexcept
{
    windows = { .lookahead = lookaheadSamplesAt (sampleRate),
                .peak = millisecondsToSamples (10.0f, sampleRate),
                .merge = millisecondsToSamples (28.0f, sampleRate),
                .pick = millisecondsToSamples (14.0f, sampleRate),
                .beforeOnset = millisecondsToSamples (1.0f, sampleRate),
                .afterOnset = millisecondsToSamples (8.0f, sampleRate) };
}

void OnsetLog::reset() noexcept
{
    // rawLevelRing needs no clearing: no pick reads it before a whole lookahead has been written.
    state = {};
}

void OnsetLog::registerOnset (std::int64_t now, float rawLevel, const OnsetFinder::Reading& reading,
                              const DetectionSettings& settings) noexcept
{
    // Only merging asks whether old candidates are still there, so this is the one place that needs to prune.
    const auto horizon = windows.afterOnset + std::min<std::int64_t> (now, windows.lookahead);
    // While now is below the lookahead, the limit is minus afterOnset, so nothing is pruned.
    state.candidates.pruneCandidates (now - horizon);

    // The reading describes the previous sample, hence now - 1.
    state.peakWindowCandidate =
        addOrMergeCandidate ({ now - 1, rawLevel, reading.strength }, reading.ratio, settings.detailWindow);
    state.peakWindowRemaining = windows.peak;
    state.candidateCooldown = settings.retriggerWindow;
}

bool OnsetLog::continuesLastStroke (std::int64_t position, int detailWindow) const noexcept
{
    // Once the last candidate has been taken, a further onset cannot join it and starts a new one.
    if (state.candidates.isEmpty())
        return false;

    // If the last ratio was 1.0 and the lowest since is 0.9, there was no dip; at 0.7 there was
    // one, and only the detail window can still merge the two.
    const auto noDip = state.minRatioSinceOnset > dipBetweenStrokes * state.lastCandidateRatio;

    return position - state.lastCandidatePosition < detailWindow
           || (noDip && position - state.lastOnsetPosition <= windows.merge);
}

int OnsetLog::addOrMergeCandidate (const OnsetCandidate& onset, float ratio, int detailWindow) noexcept
{
    if (continuesLastStroke (onset.position, detailWindow))
    {
        // lastCandidatePosition stays as it is here, so the detail window counts from the stroke's
        // first onset. The merge window counts from the latest onset and can be extended by each
        // one that joins.
        auto& newest = state.candidates[state.candidates.getNewestIndex()];
        newest.peak = std::max (newest.peak, onset.peak);
        newest.strength = std::max (newest.strength, onset.strength);
        state.lastCandidateRatio = std::max (state.lastCandidateRatio, ratio);
    }
    else
    {
        state.candidates.add (onset);
        state.lastCandidatePosition = onset.position;
        state.lastCandidateRatio = ratio;
    }

    state.minRatioSinceOnset = ratio;
    state.lastOnsetPosition = onset.position;
    return state.candidates.getNewestIndex();
}

std::optional<OnsetLog::Pick> OnsetLog::pick (std::int64_t now) noexcept
{
    // An onset at this position gets a delay of 1, the smallest that pick() returns.
    const auto oldestInLookahead = now - (windows.lookahead - 1);
    const auto candidate = state.candidates.takeFirstStrong (std::max (now - windows.pick, oldestInLookahead));

    if (! candidate)
        return {};

    const auto first = std::max (candidate->position - windows.beforeOnset, oldestInLookahead);
    // Samples after now have not been written yet; their ring slots still hold older levels.
    const auto last = std::min (candidate->position + windows.afterOnset, now);
    auto peak = candidate->peak;

    for (auto position = first; position <= last; ++position)
        peak = std::max (peak, rawLevelRing[ringIndex (position)]);

    // With a lookahead of 480, an onset at 900 picked at 1000 has 380 samples left to wait.
    return Pick { windows.lookahead - (int) (now - candidate->position), peak };
}

} // namespace strikehold
