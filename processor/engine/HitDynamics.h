#pragma once

#include "processor/engine/BlockSettings.h"
#include "processor/engine/Hit.h"
#include "processor/exchange/LayerSet.h"

namespace strikehold
{

/** Turns a hit's peak into a velocity layer and a gain, with leveling and the velocity curve. Audio thread. */
class HitDynamics
{
public:
    struct Velocity
    {
        int layer; // may be one without samples
        float gain, levelledPeak;
        float plainGain; // what the gain would be if no hit had ever had a layer ratio
    };

    void reset() noexcept { state = {}; }

    Velocity process (const Hit& hit, const LayerSet& set, const BlockSettings& settings) noexcept;

    /** Call when a voice has started with this velocity; the next hit is held close to it. */
    void remember (const Velocity& played) noexcept;

private:
    float smoothLeveling (float peak, float leveling) noexcept;
    float levelVelocity (float levelledPeak, float leveling, bool quick, bool layered, float lastGain) const noexcept;
    bool isLikeLastHit (float levelledPeak) const noexcept;

    struct State
    {
        float levelingAverage = 0.0f;
        bool levelingPrimed = false;
        float lastHitLevel = 0.0f, lastHitVelocity = 0.0f, lastPlainVelocity = 0.0f;
        bool lastHitValid = false;
    };

    State state;
};

} // namespace strikehold
