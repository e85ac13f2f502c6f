#include "processor/engine/HitDynamics.h"

#include "processor/engine/Mappings.h"
#include "processor/engine/Timing.h"

namespace strikehold
{
namespace
{

constexpr float quickHitLeveling = 0.15f; // a roll keeps most of its own dynamics
constexpr Smoothing averageSmoothing { 0.28f, 0.08f };
constexpr float largestVelocity = 1.2f;
constexpr float levelledHeadroom = 0.70794576f; // -3 dB

// A hit whose level is within the first range of the last one's is played within the second of its gain.
constexpr float leastAlikeLevel = 0.88f, mostAlikeLevel = 1.14f;
constexpr float leastHeldGain = 0.96f, mostHeldGain = 1.04f;

constexpr float leastLayerRatio = 0.35f, mostLayerRatio = 2.5f;

// A held gain is multiplied by the layer ratio again on every hit, so on an even groove with a little leveling
// it would swell or fade away. It is kept within this range of the plain gain, which has no such feedback.
constexpr float leastDrift = 0.5f, mostDrift = 2.0f;

/** The gain that makes a layer sound as loud as the position between layers asks for. */
float layerLevelRatio (const std::vector<float>& levels, float position, int layer) noexcept
{
    const auto level = levels[(size_t) layer];

    if (level <= 0.0001f)
        return 1.0f;

    const auto below = (size_t) position;
    const auto above = std::min (below + 1, levels.size() - 1);
    const auto wantedLevel = levels[below] + (levels[above] - levels[below]) * (position - (float) below);

    return std::clamp (wantedLevel / level, leastLayerRatio, mostLayerRatio);
}

float pullTowardFull (float value, float amount) noexcept
{
    return (1.0f - amount) * std::clamp (value, 0.0f, 1.0f) + amount;
}

} // namespace

HitDynamics::Velocity HitDynamics::process (const Hit& hit, const LayerSet& set, const BlockSettings& settings) noexcept
{
    const auto layered = set.getNumLayers() > 1;
    const auto leveling = hit.hitQuick ? settings.leveling * quickHitLeveling : settings.leveling;
    const auto levelledPeak = smoothLeveling (std::min (hit.hitPeak, Hit::largestPeak), leveling);
    const auto heldGain = levelVelocity (levelledPeak, leveling, hit.hitQuick, layered, state.lastHitVelocity);
    const auto plainGain = levelVelocity (levelledPeak, leveling, hit.hitQuick, layered, state.lastPlainVelocity);
    const auto gain = std::clamp (heldGain, leastDrift * plainGain, mostDrift * plainGain);

    if (! layered)
        return { 0, gain, levelledPeak, plainGain };

    const auto height = applyVelocityCurve (pullTowardFull (levelledPeak, leveling), settings.velocityCurve);
    const auto position = (float) (set.getNumLayers() - 1) * height;
    const auto layer = juce::roundToInt (position);

    return { layer, gain * layerLevelRatio (set.layerLevels, position, layer), levelledPeak, plainGain };
}

void HitDynamics::remember (const Velocity& played) noexcept
{
    state.lastHitLevel = played.levelledPeak;
    state.lastHitVelocity = played.gain;
    state.lastPlainVelocity = played.plainGain;
    state.lastHitValid = true;
}

float HitDynamics::smoothLeveling (float peak, float leveling) noexcept
{
    if (! std::exchange (state.levelingPrimed, true))
        return state.levelingAverage = peak;

    const auto levelledPeak = peak + (state.levelingAverage - peak) * leveling;
    state.levelingAverage = averageSmoothing.follow (state.levelingAverage, peak);
    return std::clamp (levelledPeak, 0.0f, Hit::largestPeak);
}

float HitDynamics::levelVelocity (float levelledPeak, float leveling, bool quick, bool layered,
                                  float lastGain) const noexcept
{
    if (leveling <= 0.0f)
        return std::min (levelledPeak, largestVelocity);

    auto velocity = std::min (levelledPeak * levelledHeadroom, largestVelocity);

    if (! quick && isLikeLastHit (levelledPeak))
        velocity = std::clamp (velocity, leastHeldGain * lastGain, mostHeldGain * lastGain);

    return layered ? velocity + (1.0f - velocity) * leveling : pullTowardFull (velocity, leveling);
}

bool HitDynamics::isLikeLastHit (float levelledPeak) const noexcept
{
    const auto ratio = levelledPeak / std::max (state.lastHitLevel, 0.0001f);
    return state.lastHitValid && ratio >= leastAlikeLevel && ratio <= mostAlikeLevel;
}

} // namespace strikehold
