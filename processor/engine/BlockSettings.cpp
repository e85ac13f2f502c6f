/*
 * Derives the settings that the processing stages use from the raw parameter values, which are all
 * floats. Switches are read against 0.5, choices are rounded to an enum value, and decibels become
 * gains. The detection part is worked out separately, from detail, sensitivity and retrigger, with
 * its times turned into samples. The result therefore holds for one sample rate only and must be
 * derived again when that changes.
 */
#include "processor/engine/BlockSettings.h"

#include "processor/engine/Mappings.h"
#include "processor/engine/Timing.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace strikehold
{
namespace
{

constexpr float shortestStrokeMs = 14.0f;
constexpr float fastRetriggerMs = 10.0f;
constexpr float leastShapeToFollowRecent = 0.08f;

DetectionSettings makeDetectionSettings (const ParameterValues& values, double sampleRate) noexcept
{
    const auto samples = [sampleRate] (float milliseconds) { return millisecondsToSamples (milliseconds, sampleRate); };

    const auto detail = std::clamp (values.detail, 0.0f, 1.0f);
    // A larger shape lowers all three factors and so makes detection easier: from 0 to 1,
    // aboveFactor falls from 1.9 to 1.02 and ratioFactor from 0.88 to 0.15.
    const auto shape = std::clamp (mapSensitivity (values.sensitivity), 0.0f, 1.0f);
    const auto retriggerSamples = samples (std::clamp (values.retrigger, 1.0f, 250.0f));
    // Re-arming has a narrower range than the retrigger window, so a long retrigger time does not
    // demand a long silence. At 100 ms this is 16.5 ms, of which rearmCount takes half.
    const auto rearmSamples = samples (std::clamp (values.retrigger, 3.0f, 16.5f));
    const auto shortestStroke = samples (shortestStrokeMs);
    const auto detailWindow = samples (6.0f + 12.0f * detail);
    const auto fastRetrigger = values.retrigger <= fastRetriggerMs;

    // The shortest stroke is a floor under several windows. With retrigger at 5 ms, the retrigger
    // window is 14 ms, the recent window 28 ms and the tracking window 80 ms; at 200 ms they are
    // 200, 200 and 400 ms.
    return { .thresholdGain = juce::Decibels::decibelsToGain (thresholdToDecibels (detail)),
             .aboveFactor = 1.9f - 0.88f * shape,
             .riseFactor = (2.3f - 1.38f * shape) * 0.0003f,
             .ratioFactor = 0.88f - 0.73f * shape,
             .retriggerWindow = std::max (retriggerSamples, shortestStroke),
             .rearmCount = std::max (juce::roundToInt (0.5f * (float) rearmSamples), 1),
             .detailWindow = detailWindow,
             .hitGap = std::max (detailWindow, shortestStroke),
             .recentWindow = std::max (retriggerSamples, 2 * shortestStroke),
             .trackingWindow = std::max (samples (80.0f), 2 * retriggerSamples),
             .fastRetrigger = fastRetrigger,
             .mayFollowRecent = fastRetrigger && shape >= leastShapeToFollowRecent };
}

} // namespace

BlockSettings BlockSettings::from (const ParameterValues& values, double sampleRate) noexcept
{
    return { .bypass = values.bypass > 0.5f,
             .highPassHz = std::clamp (values.inputHPF, 20.0f, 2000.0f),
             .lowPassHz = std::clamp (values.inputLPF, 1000.0f, 20000.0f),
             .detection = makeDetectionSettings (values, sampleRate),
             .leveling = std::clamp (values.leveling, 0.0f, 1.0f),
             .velocityCurve = std::clamp (values.velocityCurve, -1.0f, 1.0f),
             .roundRobinMode = (RoundRobinMode) juce::roundToInt (values.rrMode),
             .roundRobinReset = (RoundRobinReset) juce::roundToInt (values.rrReset),
             .phaseInvert = values.phaseInvert > 0.5f,
             .mix = values.mix,
             .outputGain = juce::Decibels::decibelsToGain (values.output) };
}

} // namespace strikehold
