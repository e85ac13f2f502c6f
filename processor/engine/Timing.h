#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace strikehold
{

constexpr int maxLookaheadSamples = 8192;

/** 10 ms: how late the output is, and so how long the trigger has to make up its mind. */
inline int lookaheadSamplesAt (double sampleRate) noexcept
{
    return std::clamp (juce::roundToInt (sampleRate * 0.01), 1, maxLookaheadSamples);
}

/** At least 1. In single precision, with ties to even: at 44.1 kHz many windows fall on a tie. */
inline int millisecondsToSamples (float milliseconds, double sampleRate) noexcept
{
    return std::max (juce::roundToInt ((float) sampleRate * (milliseconds / 1000.0f)), 1);
}

inline float onePoleCoefficient (float milliseconds, double sampleRate) noexcept
{
    return 1.0f - std::exp (-1.0f / (float) (std::max (milliseconds * 0.001f, 0.00001f) * sampleRate));
}

/** Moves a level toward an input, rising faster than it falls. */
struct Smoothing
{
    static Smoothing fromMilliseconds (float riseMs, float fallMs, double sampleRate) noexcept
    {
        return { onePoleCoefficient (riseMs, sampleRate), onePoleCoefficient (fallMs, sampleRate) };
    }

    float follow (float level, float input) const noexcept
    {
        // The larger step is the one with the right speed, and finding it needs no branch for noise to mispredict.
        const auto distance = input - level;
        return level + std::max (distance * rise, distance * fall);
    }

    float rise = 1.0f, fall = 1.0f;
};

/** Takes one sample off a countdown that stops at 0, and tells whether it has run out. */
inline bool countDown (int& remaining) noexcept
{
    return remaining <= 0 || --remaining == 0;
}

} // namespace strikehold
