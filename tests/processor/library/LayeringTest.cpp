/*
 * Checks how file names and loudness turn a list of samples into layers and variants. Names are
 * first tested alone for the numbers they yield, then small sets go through buildLayers and are
 * compared as text. The later tests cover the levels stored with a set and the limit of 128
 * layers.
 */
#include "processor/library/Layering.h"
#include "processor/library/SampleNames.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

using Files = std::vector<std::pair<juce::String, float>>; // name and RMS

juce::File fileNamed (const juce::String& name)
{
    // juce::File expects an absolute path; the file itself need not exist, since only its name is
    // read.
    return juce::File::getCurrentWorkingDirectory().getChildFile (name + ".wav");
}

LayerSet build (const Files& files)
{
    std::vector<LoadedSample> samples;

    // A constant signal has its own value as RMS, so each sample gets exactly the loudness listed.
    for (const auto& [name, rms] : files)
        samples.push_back (LoadedSample::measure ({ constant (rms, 4, 2), rate, fileNamed (name) }));

    return buildLayers (std::move (samples));
}

/** As in "a b | c": two layers, the first with two variants. */
juce::String describe (const LayerSet& set)
{
    juce::StringArray words;

    for (const auto& layer : set.layers)
    {
        for (const auto& sample : layer.samples)
            words.add (sample.file.getFileNameWithoutExtension());

        words.add ("|");
    }

    return words.joinIntoString (" ", 0, words.size() - 1);
}

TEST (SampleNames, giveVelocityAndRoundRobinNumbers)
{
    // Without a number the velocity is -1, as 0 is a valid one, and the round robin is 0. Numbers
    // too large end at INT_MAX; 4294967297 is 2^32 + 1 and would become 1 if merely cut to 32
    // bits.
    const std::tuple<juce::String, int, int> cases[] {
        { "Kick_v2_vel5", 5, 0 },      { "velocity_hard_3", 3, 0 },
        { "crash_ride", -1, 0 },       { "Tom_low_rr_3", -1, 3 },
        { "SNARE V007-R2", 7, 2 },     { "a-v0", 0, 0 },
        { "3_v4 level", 4, 0 },        { "Kick_12", -1, 0 },
        { foreignName + "_v6", 6, 0 }, { "vel99999999999999999999rr4294967297", INT_MAX, INT_MAX }
    };

    for (const auto& [name, velocity, roundRobin] : cases)
    {
        EXPECT_EQ (getVelocityNumber (fileNamed (name)), velocity) << name;
        EXPECT_EQ (getRoundRobinNumber (fileNamed (name)), roundRobin) << name;
    }
}

TEST (Layering, sortsByNamesAndLoudness)
{
    // One file without a velocity number makes the whole set go by loudness, a layer for each
    // file. Otherwise the velocity number makes the layer, and variants go by round robin number,
    // then loudness, then name. In the last case 0.0100005 counts as equal to 0.01, and names
    // compare character by character: "10" before "2", "B" before "a".
    const std::pair<Files, const char*> cases[] {
        { { { "Kick_1", 0.8f }, { "Kick_2", 0.2f } }, "Kick_2 | Kick_1" },
        { { { "vel1", 0.8f }, { "vel1_rr2", 0.4f }, { "plain", 0.6f } }, "vel1_rr2 | plain | vel1" },
        { { { "vel9", 0.1f }, { "vel1", 0.8f }, { "vel5", 0.5f } }, "vel1 | vel5 | vel9" },
        { { { "vel5_rr10", 0.1f }, { "vel5_rr2", 0.2f }, { "vel5", 0.3f } }, "vel5 vel5_rr2 vel5_rr10" },
        { { { "vel1_a", 0.3f }, { "vel1_b", 0.2f } }, "vel1_b vel1_a" },
        { { { "vel1_2", 0.01f }, { "vel1_a", 0.01f }, { "vel1_10", 0.0100005f }, { "vel1_B", 0.01f } },
          "vel1_10 vel1_2 vel1_B vel1_a" },
    };

    for (const auto& [files, expected] : cases)
        EXPECT_EQ (describe (build (files)), expected);
}

TEST (Layering, ordersAChainOfNearlyEqualVariantsWhateverOrderTheyComeIn)
{
    Files files;

    // Neighbours differ by 0.0000006, which may count as equal, but the two ends by 0.0000354.
    // Names fall while levels rise, so comparing pairs with a tolerance would give no consistent
    // order.
    for (int i = 0; i < 60; ++i)
        files.emplace_back ("vel1_" + juce::String (900 - i), 0.001f + 0.0000006f * (float) i);

    const auto forward = describe (build (files));
    std::ranges::rotate (files, files.begin() + 23);
    std::ranges::reverse (files);

    EXPECT_EQ (describe (build (files)), forward);
}

TEST (Layering, measuresLevelsAgainstTheLoudest)
{
    const auto numbered =
        build ({ { "vel1", 0.125f }, { "vel2_rr1", 0.25f }, { "vel2_rr2", 0.75f }, { "vel3", 0.0f } });
    // A layer's loudness is the mean of its variants: vel2 has 0.5, the loudest, and vel1 has
    // 0.125 / 0.5 = 0.25. Samples are measured against the loudest sample of the set, here 0.75.
    EXPECT_THAT (numbered.layerLevels, ElementsAre (0.25f, 1.0f, 0.0f));
    EXPECT_THAT (numbered.layers[1].sampleLevels, ElementsAre (1.0f / 3.0f, 1.0f));
    EXPECT_EQ (numbered.maxVariants, 2);

    EXPECT_THAT (build ({ { "a", 0.5f }, { "b", 0.125f } }).layers[0].sampleLevels, ElementsAre (0.25f));
    // Silence throughout gives levels of 1 instead of dividing 0 by 0.
    EXPECT_THAT (build ({ { "a", 0.0f }, { "b", 0.0f } }).layerLevels, ElementsAre (1.0f, 1.0f));
}

TEST (Layering, neverMakesMoreThan128Layers)
{
    Files plain, numbered;

    for (int i = 0; i < 200; ++i)
    {
        plain.emplace_back (juce::String (i), 0.001f * (float) (i + 1));
        numbered.emplace_back ("vel" + juce::String (3 * i), 0.5f);
    }

    EXPECT_EQ (build (plain).getNumLayers(), 128);
    EXPECT_TRUE (describe (build (plain)).endsWith ("| 126 | 127"));

    EXPECT_EQ (build (numbered).getNumLayers(), 128);
    // Numbered files share layers instead of being left out. The grouping fits i * 127 / 199
    // rounded: 1 and 2 give 0.64 and 1.28, both layer 1, and 199 gives 127.
    EXPECT_TRUE (describe (build (numbered)).startsWith ("vel0 | vel3 vel6 | vel9 | vel12 vel15 |"));
    EXPECT_TRUE (describe (build (numbered)).endsWith ("| vel597"));
}

} // namespace
} // namespace strikehold::test
