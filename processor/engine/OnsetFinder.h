#pragma once

#include "processor/engine/Timing.h"

namespace strikehold
{

/** Finds the steepest moments in the rise of the detector band's level. Audio thread. */
class OnsetFinder
{
public:
    enum class Onset
    {
        none,
        plain,
        strong // clear enough for a stroke in a roll
    };

    /** An onset is known one sample late, when the slope has begun to fall again. */
    struct Reading
    {
        float ratio = 0.0f;        // the band's level relative to its own envelope
        float strength = 0.0f;     // the ratio's step in the previous sample
        Onset onset = Onset::none; // what the previous sample was
    };

    void prepare (double sampleRate) noexcept
    {
        bandSmoothing = Smoothing::fromMilliseconds (3.5f, 180.0f, sampleRate);
        ratioSmoothing = Smoothing::fromMilliseconds (0.2f, 2.5f, sampleRate);
        slopeSmoothing = Smoothing::fromMilliseconds (6.0f, 180.0f, sampleRate);
    }

    void reset() noexcept { state = {}; }

    Reading process (float bandLevel) noexcept
    {
        auto& [bandEnvelope, onsetRatio, slopeEnvelope, previousSlope] = state;

        bandEnvelope = std::max (bandSmoothing.follow (bandEnvelope, bandLevel), bandEnvelopeFloor);

        const auto previousOnsetRatio = onsetRatio;
        onsetRatio = ratioSmoothing.follow (onsetRatio, std::min (bandLevel / bandEnvelope, largestRatio));

        const auto slope = onsetRatio - previousOnsetRatio;
        slopeEnvelope = std::max (slopeSmoothing.follow (slopeEnvelope, std::abs (slope)), slopeEnvelopeFloor);

        const auto slopeThreshold = std::max (slopeOverEnvelope * slopeEnvelope, leastOnsetSlope);
        const auto strength = std::exchange (previousSlope, slope);

        if (strength < slopeThreshold || strength <= slope || onsetRatio < leastOnsetRatio)
            return { onsetRatio, strength, Onset::none };

        const auto strong = strength >= strongSlopeFactor * slopeThreshold && onsetRatio >= leastStrongRatio;
        return { onsetRatio, strength, strong ? Onset::strong : Onset::plain };
    }

private:
    static constexpr float bandEnvelopeFloor = 0.0001f, slopeEnvelopeFloor = 0.00001f, largestRatio = 4.0f;
    static constexpr float slopeOverEnvelope = 3.4f, leastOnsetSlope = 0.0016f, leastOnsetRatio = 0.22f;
    static constexpr float strongSlopeFactor = 1.12f, leastStrongRatio = 0.27f;

    struct State
    {
        float bandEnvelope = 0.001f, onsetRatio = 0.0f, slopeEnvelope = 0.0001f, previousSlope = 0.0f;
    };

    Smoothing bandSmoothing, ratioSmoothing, slopeSmoothing;
    State state;
};

} // namespace strikehold
