#pragma once

namespace strikehold
{

/** A detected stroke, at the moment when its sample must start. */
struct Hit
{
    /** 3.5 dB over full scale; anything louder counts as this. */
    static constexpr float largestPeak = 1.5f;

    float hitPeak = 0.0f;  // raw input level
    bool hitQuick = false; // close behind the stroke before
};

} // namespace strikehold
