#pragma once

#include "processor/engine/BlockSettings.h"
#include "processor/engine/OnsetCandidates.h"
#include "processor/engine/OnsetFinder.h"

namespace strikehold
{

/** Remembers the onsets and raw levels that are still inside the lookahead, and answers the trigger's question:
    where did this hit begin, and how hard was it? Audio thread.
*/
class OnsetLog
{
public:
    struct Pick
    {
        int delay;  // samples until the onset leaves the lookahead
        float peak; // raw level
    };

    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    /** Records the sample numbered `now`, counted from the last reset. */
    void process (std::int64_t now, float rawLevel, const OnsetFinder::Reading& reading,
                  const DetectionSettings& settings) noexcept
    {
        rawLevelRing[ringIndex (now)] = rawLevel;
        state.minRatioSinceOnset = std::min (state.minRatioSinceOnset, reading.ratio);

        if (state.peakWindowRemaining > 0)
        {
            --state.peakWindowRemaining;
            auto& peak = state.candidates[state.peakWindowCandidate].peak;
            peak = std::max (peak, rawLevel);
        }

        if (countDown (state.candidateCooldown) && reading.onset != OnsetFinder::Onset::none && now > 0)
            registerOnset (now, rawLevel, reading, settings);
    }

    bool hasRecentCandidate (std::int64_t now, int maximumAge) const noexcept
    {
        return state.candidates.hasCandidateSince (now - maximumAge);
    }

    /** Uses up the candidate that belongs to a trigger, if there is one. Only once the lookahead has filled. */
    std::optional<Pick> pick (std::int64_t now) noexcept;

private:
    static size_t ringIndex (std::int64_t position) noexcept { return (size_t) position % maxLookaheadSamples; }

    void registerOnset (std::int64_t now, float rawLevel, const OnsetFinder::Reading&,
                        const DetectionSettings&) noexcept;
    bool continuesLastStroke (std::int64_t position, int detailWindow) const noexcept;
    int addOrMergeCandidate (const OnsetCandidate& onset, float ratio, int detailWindow) noexcept;

    struct Windows
    {
        int lookahead, peak, merge, pick, beforeOnset, afterOnset;
    };

    struct State
    {
        OnsetCandidates candidates;
        int candidateCooldown = 0;
        int peakWindowRemaining = 0, peakWindowCandidate = 0; // the window is open while samples remain
        std::int64_t lastCandidatePosition = -1, lastOnsetPosition = -1;
        float lastCandidateRatio = 0.0f, minRatioSinceOnset = 1.0f;
    };

    Windows windows {};
    State state;
    std::array<float, maxLookaheadSamples> rawLevelRing {};
};

} // namespace strikehold
