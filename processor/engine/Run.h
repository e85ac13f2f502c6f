#pragma once

#include "processor/exchange/ScopeRing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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
    // Magnitudes order as their bit patterns do, and compilers vectorise an integer maximum where they may not
    // reorder a floating-point one.
    std::int32_t peak = 0;

    for (size_t i = 0; i < length; ++i)
        peak = std::max (peak, std::bit_cast<std::int32_t> (samples[i]) & 0x7fffffff);

    return std::bit_cast<float> (peak);
}

} // namespace strikehold
