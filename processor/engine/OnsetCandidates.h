#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace strikehold
{

/** A moment at which a stroke may have begun. */
struct OnsetCandidate
{
    std::int64_t position = -1; // in samples since the last reset
    float peak = 0.0f;          // largest raw level since
    float strength = 0.0f;      // steepest step of the onset ratio
};

/** The candidates that no hit has used yet, oldest first. Audio thread. */
class OnsetCandidates
{
public:
    bool isEmpty() const noexcept { return candidateReadIndex == candidateWriteIndex; }

    /** Stays valid after the candidate has been taken or dropped. */
    int getNewestIndex() const noexcept { return (candidateWriteIndex + size - 1) % size; }

    OnsetCandidate& operator[] (int index) noexcept { return onsetCandidates[(size_t) index]; }
    const OnsetCandidate& operator[] (int index) const noexcept { return onsetCandidates[(size_t) index]; }

    /** A full ring drops its oldest entry. */
    void add (const OnsetCandidate& candidate) noexcept;

    /** Drops those before `earliest`. */
    void pruneCandidates (std::int64_t earliest) noexcept;

    bool hasCandidateSince (std::int64_t earliest) const noexcept;

    /** Of those from `earliest` on, takes the first that is nearly as strong as the strongest.
        Every older one is dropped with it.
    */
    std::optional<OnsetCandidate> takeFirstStrong (std::int64_t earliest) noexcept;

private:
    static constexpr int size = 128;
    static int next (int index) noexcept { return (index + 1) % size; }

    std::array<OnsetCandidate, size> onsetCandidates {};
    int candidateReadIndex = 0, candidateWriteIndex = 0;
};

} // namespace strikehold
