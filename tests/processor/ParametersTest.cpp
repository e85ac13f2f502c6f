/*
 * Checks how parameters turn values into text and typed text into values, and what the engine does
 * with values that are not finite. The first two tests walk through tables of cases on a single
 * rig. The third renders the same take with a new rig each time, so that only the parameter values
 * can make a difference.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

TEST (Parameters, showTheirValues)
{
    // The detail parameter runs from 0 to 1 and is shown as 0 to -27 dB. A value of 0.001 is
    // -0.027 dB, which rounds to zero but keeps its sign.
    const std::tuple<const char*, float, const char*> cases[] { { id::detail, 0.0f, "0.0 dB" },
                                                                { id::detail, 0.001f, "-0.0 dB" },
                                                                { id::detail, 1.0f, "-27.0 dB" },
                                                                { id::sensitivity, 0.123f, "12.3 %" },
                                                                { id::mix, 0.001f, "0.1 %" },
                                                                { id::retrigger, 250.0f, "250 ms" },
                                                                { id::output, -24.0f, "-24.0 dB" },
                                                                { id::velocityCurve, -1.0f, "-100" },
                                                                { id::inputHPF, 2000.0f, "2000Hz" },
                                                                { id::inputLPF, 1000.0f, "1.0kHz" },
                                                                { id::rrMode, 2.0f, "Random No-Repeat" },
                                                                { id::rrReset, 2.0f, "Threshold Timeout" } };

    Rig rig;

    for (const auto& [parameter, value, text] : cases)
    {
        rig.set (parameter, value);
        EXPECT_EQ (rig->apvts.getParameter (parameter)->getCurrentValueAsText(), text);
    }
}

TEST (Parameters, understandTypedValues)
{
    // Typed decibels are divided by -27, so -13.5 gives 0.5, and values out of range end at the
    // nearest limit. Text that reads as "nan" gives the default of 0.67. Only the whole unit kHz
    // multiplies by 1000: "5k" counts as 5 and ends at the lower limit of 1000.
    const std::tuple<const char*, const char*, float> cases[] {
        { id::detail, "-13.5DB", 0.5f },     { id::detail, " -13.5 db ", 0.5f },   { id::detail, "-30", 1.0f },
        { id::detail, "6", 0.0f },           { id::detail, "nan", 0.67f },         { id::leveling, "50 %", 0.5f },
        { id::mix, "none", 0.0f },           { id::retrigger, "300 ms", 250.0f },  { id::retrigger, "2.6", 3.0f },
        { id::output, "-12 dB", -12.0f },    { id::velocityCurve, "-150", -1.0f }, { id::inputHPF, "", 20.0f },
        { id::inputLPF, "5 kHz ", 5000.0f }, { id::inputLPF, "5000", 5000.0f },    { id::inputLPF, "25 khz", 20000.0f },
        { id::inputLPF, "5k", 1000.0f }
    };

    const Rig rig;

    for (const auto& [parameterId, text, value] : cases)
    {
        const auto* parameter = rig->apvts.getParameter (parameterId);
        // The tolerance grows with the value, to 0.05 at 5000 Hz, and stays at 0.00001 for values
        // up to 1.
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValueForText (text)), value,
                     1.0e-5f * std::max (value, 1.0f))
            << text;
    }
}

TEST (Parameters, thatAreNotFiniteCountAsTheirDefaults)
{
    const TempFolder folder;
    const auto kit = writeProbeKit (folder, 3, 2);
    const auto take = groove (1.0);

    const auto render = [&] (std::optional<float> everyValue)
    {
        Rig rig;
        rig->loadSampleFiles (kit);

        // Writes straight into the raw values that the engine reads, past the range and text
        // conversions that would otherwise stop such a number. Without a value the parameters keep
        // their defaults.
        for (const auto& entry : rig->apvts.copyState())
            if (everyValue)
                *rig->apvts.getRawParameterValue (entry["id"].toString()) = *everyValue;

        return rig.play (take);
    };

    for (const auto value : { notANumber, infinity, -infinity })
        EXPECT_FLOAT_EQ (largestDifference (render (value), render ({})), 0.0f);
}

} // namespace
} // namespace strikehold::test
