#pragma once

#include "processor/engine/BlockSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace strikehold
{

/** Stored in users' projects and automation lanes: never rename one. */
namespace ParameterIds
{
constexpr auto detail = "detail";
constexpr auto sensitivity = "sensitivity";
constexpr auto retrigger = "retrigger";
constexpr auto leveling = "leveling";
constexpr auto mix = "mix";
constexpr auto output = "output";
constexpr auto phaseInvert = "phaseInvert";
constexpr auto bypass = "bypass";
constexpr auto velocityCurve = "velocityCurve";
constexpr auto rrMode = "rrMode";
constexpr auto rrReset = "rrReset";
constexpr auto inputHPF = "inputHPF";
constexpr auto inputLPF = "inputLPF";
} // namespace ParameterIds

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** "20Hz" and "20.0kHz", as the host and the window show the two cutoffs. */
juce::String highPassToText (float hertz);
juce::String lowPassToText (float hertz);

/** Reads all parameters without a lookup or a lock. Any thread. */
class ParameterReader
{
public:
    explicit ParameterReader (juce::AudioProcessorValueTreeState& apvts);

    /** A parameter that is not a finite number counts as its default. */
    ParameterValues read() const noexcept;

private:
    struct Source
    {
        Source (juce::AudioProcessorValueTreeState& apvts, const char* id);
        float read() const noexcept;

        const std::atomic<float>& value;
        const float defaultValue;
    };

    Source detail, sensitivity, retrigger, leveling, mix, output, phaseInvert, bypass;
    Source velocityCurve, rrMode, rrReset, inputHPF, inputLPF;
};

} // namespace strikehold
