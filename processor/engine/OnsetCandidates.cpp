/*
 * Keeps onset candidates in a ring between a read and a write index, where equal indices mean
 * empty. Entries are added at the write end, and pruning or taking one only moves the read index.
 */
#include "processor/engine/OnsetCandidates.h"

#include <algorithm>

namespace strikehold
{

constexpr float nearlyStrongest = 0.85f;

void OnsetCandidates::add (const OnsetCandidate& candidate) noexcept
{
    (*this)[candidateWriteIndex] = candidate;
    candidateWriteIndex = next (candidateWriteIndex);

    // One slot stays unused, so the ring holds 127 entries; otherwise a full ring would look
    // empty.
    if (candidateWriteIndex == candidateReadIndex)
        candidateReadIndex = next (candidateReadIndex);
}

void OnsetCandidates::pruneCandidates (std::int64_t earliest) noexcept
{
    while (! isEmpty() && (*this)[candidateReadIndex].position < earliest)
        candidateReadIndex = next (candidateReadIndex);
}

bool OnsetCandidates::hasCandidateSince (std::int64_t earliest) const noexcept
{
    return ! isEmpty() && (*this)[getNewestIndex()].position >= earliest;
}

std::optional<OnsetCandidate> OnsetCandidates::takeFirstStrong (std::int64_t earliest) noexcept
{
    float strongest = 0.0f;

    for (auto i = candidateReadIndex; i != candidateWriteIndex; i = next (i))
        if ((*this)[i].position >= earliest)
            strongest = std::max (strongest, (*this)[i].strength);

    if (strongest <= 0.0f)
        return {};

    // This ends without an index check because the strongest candidate itself passes the test.
    // With strengths 0.010, 0.018 and 0.020 the limit is 0.017, so the second is taken.
    for (;;)
    {
        const auto& candidate = (*this)[candidateReadIndex];
        candidateReadIndex = next (candidateReadIndex);

        if (candidate.position >= earliest && candidate.strength >= nearlyStrongest * strongest)
            return candidate;
    }
}

} // namespace strikehold
