#pragma once

#include <cmath>

namespace strikehold
{

constexpr int maxLayers = 128;

/** Assumed until the host names its own. */
constexpr double defaultSampleRate = 44100.0;

/** Silences a value that cannot be audio: NaN, infinity, or anything over 120 dB above full scale.
    What passes can be filtered, squared and summed without overflowing a float.
*/
inline float sanitiseSample (float value) noexcept
{
    return std::abs (value) <= 1.0e6f ? value : 0.0f;
}

} // namespace strikehold
