/*
 * Defines the plug-in's parameters and reads them back for the audio code. Each float parameter
 * pairs a range with two functions that turn its plain value into text and typed text into a
 * value. The layout built from them goes to the value tree state, in which ParameterReader looks
 * up each id once, when it is built. After that, a read is a series of atomic loads, with the
 * default standing in for any value that is not finite.
 */
#include "processor/Parameters.h"

#include "processor/engine/Mappings.h"

namespace strikehold
{
namespace
{

/** How a parameter's plain value is shown and typed. JUCE limits and snaps what fromText returns. */
struct Texts
{
    // Plain function pointers, so a lambda given here cannot capture anything.
    juce::String (*toText) (float);
    float (*fromText) (const juce::String&);
};

juce::String withOneDecimal (float value)
{
    return juce::String ((double) value, 1);
}

juce::String withFreeDecimals (float value)
{
    // To JUCE, 0 places means as many decimals as the number needs, not rounding to a whole: 12.5
    // stays 12.5.
    return juce::String ((double) value, 0);
}

/** Reads the leading number, so a unit behind it does no harm. */
float toNumber (const juce::String& text)
{
    // Text without a leading number gives 0.
    return (float) text.getDoubleValue();
}

float percentToFraction (const juce::String& text)
{
    return toNumber (text) * 0.01f;
}

float textToHertz (const juce::String& text)
{
    // The low-pass cutoff is shown in kHz, so its own text has to read back: "2.5kHz" gives 2500,
    // and so do "2500" and "2500Hz".
    return text.trim().endsWithIgnoreCase ("khz") ? toNumber (text) * 1000.0f : toNumber (text);
}

// Typed decibels are negative while the parameter is a fraction: 0 dB gives 0, and minus the whole
// range gives 1. Anything above 0 dB turns negative and is limited to 0.
constexpr Texts thresholdTexts { [] (float v) { return withOneDecimal (thresholdToDecibels (v)) + " dB"; },
                                 [] (const juce::String& text) { return -toNumber (text) / thresholdRangeDecibels; } };
constexpr Texts percentTexts { [] (float v) { return withFreeDecimals (100.0f * v) + " %"; }, percentToFraction };
constexpr Texts millisecondTexts { [] (float v) { return withFreeDecimals (v) + " ms"; }, toNumber };
constexpr Texts decibelTexts { [] (float v) { return withOneDecimal (v) + " dB"; }, toNumber };
constexpr Texts curveTexts { [] (float v) { return juce::String (juce::roundToInt (100.0f * v)); }, percentToFraction };
constexpr Texts highPassTexts { highPassToText, toNumber };
constexpr Texts lowPassTexts { lowPassToText, textToHertz };

auto makeFloat (const char* id, const char* name, const juce::NormalisableRange<float>& range, float defaultValue,
                Texts texts)
{
    // The texts are captured by value, because the parameter keeps these functions long after this
    // call returns. The unused int is the longest text the host wants.
    const auto toText = [texts] (float value, int) { return texts.toText (value); };

    const auto fromText = [texts, defaultValue] (const juce::String& text)
    {
        const auto value = texts.fromText (text);
        // JUCE parses the word "nan" as a number, and NaN would slip through the limits, since it
        // compares false with both.
        return std::isnan (value) ? defaultValue : value;
    };

    const auto attributes =
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            fromText);
    return std::make_unique<juce::AudioParameterFloat> (id, name, range, defaultValue, attributes);
}

auto makeSwitch (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterBool> (id, name, false);
}

template <typename Choice>
auto makeChoice (const char* id, const char* name, const juce::StringArray& choices, Choice defaultChoice)
{
    // The default is passed as an index, so the order of the choices has to match the values of
    // the enum.
    return std::make_unique<juce::AudioParameterChoice> (id, name, choices, (int) defaultChoice);
}

} // namespace

juce::String highPassToText (float hertz)
{
    return juce::String (juce::roundToInt (hertz)) + "Hz";
}

juce::String lowPassToText (float hertz)
{
    return withOneDecimal (0.001f * hertz) + "kHz";
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using namespace ParameterIds;

    const juce::NormalisableRange<float> fraction { 0.0f, 1.0f, 0.001f };
    // A skew below 1 gives the low frequencies more of the control's travel. Halfway, the
    // high-pass is near 293 Hz (20 + 1980 * 0.5^(1 / 0.35)) and the low-pass near 3.6 kHz.
    constexpr float cutoffSkew = 0.35f;

    // The id and the displayed name are separate: "detail" appears as "Threshold". Both cutoffs
    // have an interval of 0, so they move without steps.
    return { makeFloat (detail, "Threshold", fraction, 0.67f, thresholdTexts),
             makeFloat (sensitivity, "Sensitivity", fraction, 0.5f, percentTexts),
             makeFloat (retrigger, "ReTrigger", { 1.0f, 250.0f, 1.0f }, 25.0f, millisecondTexts),
             makeFloat (leveling, "Leveling", fraction, 0.0f, percentTexts),
             makeFloat (mix, "Mix", fraction, 1.0f, percentTexts),
             makeFloat (output, "Output", { -24.0f, 12.0f, 0.1f }, 0.0f, decibelTexts),
             makeSwitch (phaseInvert, "Phase Invert"),
             makeSwitch (bypass, "Bypass"),
             makeFloat (velocityCurve, "Velocity Curve", { -1.0f, 1.0f, 0.001f }, 0.0f, curveTexts),
             makeChoice (rrMode, "RR Mode", { "Cycle", "Random", "Random No-Repeat" }, RoundRobinMode::cycle),
             makeChoice (rrReset, "RR Reset", { "Off", "Host Transport", "Threshold Timeout" },
                         RoundRobinReset::hostTransport),
             makeFloat (inputHPF, "Input HPF", { 20.0f, 2000.0f, 0.0f, cutoffSkew }, 20.0f, highPassTexts),
             makeFloat (inputLPF, "Input LPF", { 1000.0f, 20000.0f, 0.0f, cutoffSkew }, 20000.0f, lowPassTexts) };
}

//==============================================================================
ParameterReader::Source::Source (juce::AudioProcessorValueTreeState& apvts, const char* id)
    : value (*apvts.getRawParameterValue (id)),
      defaultValue (apvts.getParameterRange (id).convertFrom0to1 (apvts.getParameter (id)->getDefaultValue()))
{}

float ParameterReader::Source::read() const noexcept
{
    // Relaxed order is enough, as no other data depends on having seen this value.
    const auto current = value.load (std::memory_order_relaxed);
    return std::isfinite (current) ? current : defaultValue;
}

// Each source keeps a reference into the tree state, which therefore has to outlive the reader and
// already hold every id named here.
ParameterReader::ParameterReader (juce::AudioProcessorValueTreeState& apvts)
    : detail (apvts, ParameterIds::detail),
      sensitivity (apvts, ParameterIds::sensitivity),
      retrigger (apvts, ParameterIds::retrigger),
      leveling (apvts, ParameterIds::leveling),
      mix (apvts, ParameterIds::mix),
      output (apvts, ParameterIds::output),
      phaseInvert (apvts, ParameterIds::phaseInvert),
      bypass (apvts, ParameterIds::bypass),
      velocityCurve (apvts, ParameterIds::velocityCurve),
      rrMode (apvts, ParameterIds::rrMode),
      rrReset (apvts, ParameterIds::rrReset),
      inputHPF (apvts, ParameterIds::inputHPF),
      inputLPF (apvts, ParameterIds::inputLPF)
{}

ParameterValues ParameterReader::read() const noexcept
{
    // The values are loaded one by one, so a change made meanwhile may show in some and not in
    // others. Switches arrive as 0 or 1 and choices as their index, all as floats.
    return { .detail = detail.read(),
             .sensitivity = sensitivity.read(),
             .retrigger = retrigger.read(),
             .leveling = leveling.read(),
             .mix = mix.read(),
             .output = output.read(),
             .phaseInvert = phaseInvert.read(),
             .bypass = bypass.read(),
             .velocityCurve = velocityCurve.read(),
             .rrMode = rrMode.read(),
             .rrReset = rrReset.read(),
             .inputHPF = inputHPF.read(),
             .inputLPF = inputLPF.read() };
}

} // namespace strikehold
