#pragma once

#include <algorithm>
#include <cmath>

// What the controls mean. The window draws with the same functions that the engine plays with.

namespace strikehold
{

constexpr float thresholdRangeDecibels = 27.0f;

/** 0..1 becomes 0..-27 dB. */
inline float thresholdToDecibels (float detail) noexcept
{
    return 0.0f - std::clamp (detail, 0.0f, 1.0f) * thresholdRangeDecibels;
}

/** Bends 0..1 upward for a positive curve and downward for a negative one. */
inline float applyVelocityCurve (float value, float curve) noexcept
{
    const auto v = std::clamp (value, 0.0f, 1.0f);
    const auto bend = std::min (std::abs (curve), 1.0f);

    if (bend < 0.0001f)
        return v;

    const auto exponent = 1.0f + 4.0f * bend;
    return curve > 0.0f ? 1.0f - std::pow (1.0f - v, exponent) : std::pow (v, exponent);
}

/** The sensitivity knob's travel, as the 0..1 shape that the trigger uses. */
inline float mapSensitivity (float sensitivity) noexcept
{
    struct Point
    {
        float x, y;
    };

    constexpr Point points[] { { 0.0f, 0.0f }, { 0.12f, 0.012f }, { 0.25f, 0.28f }, { 0.78f, 0.7f }, { 1.0f, 1.0f } };

    const auto x = std::clamp (sensitivity, 0.0f, 1.0f);
    const auto* from = points;

    while (x > from[1].x)
        ++from;

    const auto* to = from + 1;
    return from->y + (to->y - from->y) * ((x - from->x) / (to->x - from->x));
}

} // namespace strikehold
