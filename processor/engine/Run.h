#pragma once

#include "processor/exchange/ScopeRing.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace strikehold
{

constexpr size_t maxChannels = 2;

/** The engine cuts a block into runs that end where scope frames end, so its buffers suit a block of any size. */
constexpr size_t maxRunLength = ScopeFrame::lengthInSamples;

using RunBuffer = std::array<float, maxRunLength>;
using StereoRun = std::array<RunBuffer, maxChannels>;

/** The largest magnitude among finite samples. */
inline float findPeak (const float* samples, size_t length) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples, length);
    return std::max (range.getEnd(), -range.getStart());
}

} // namespace strikehold
