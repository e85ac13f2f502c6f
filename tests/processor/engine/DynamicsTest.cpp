#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Dynamics : testing::Test
{
    /** Plays these peaks on layers of these levels. */
    std::vector<HitDynamics::Velocity> play (const std::vector<float>& levels, const std::vector<float>& peaks,
                                             bool quick = false) const
    {
        const LayerSet set { std::vector<Layer> (levels.size()), levels, 1 };
        HitDynamics dynamics;
        std::vector<HitDynamics::Velocity> played;

        for (const auto peak : peaks)
            dynamics.remember (played.emplace_back (dynamics.process ({ peak, quick }, set, settings)));

        return played;
    }

    const std::vector<float> fourLayers { 0.1f, 0.4f, 0.8f, 1.0f };
    BlockSettings settings;
};

TEST_F (Dynamics, thePeakChoosesTheLayerAndTheGainFillsInBetweenLayers)
{
    const auto played = play (fourLayers, { 0.1f, 0.5f, 1.4f });

    EXPECT_THAT (pluck (played, &HitDynamics::Velocity::layer), ElementsAre (0, 2, 3));
    EXPECT_NEAR (played[0].gain, 0.1f * 0.19f / 0.1f, 1.0e-6f);
    EXPECT_NEAR (played[1].gain, 0.5f * 0.6f / 0.8f, 1.0e-6f);
    EXPECT_FLOAT_EQ (played[2].gain, 1.2f);
}

TEST_F (Dynamics, theCurveBendsTheChoiceOfLayer)
{
    const std::vector<float> levels (33, 1.0f);

    for (const auto& [curve, layer] : { std::pair { 1.0f, 31 }, { 0.0f, 16 }, { -0.25f, 8 }, { -1.0f, 1 } })
    {
        settings.velocityCurve = curve;
        EXPECT_EQ (play (levels, { 0.5f })[0].layer, layer);
    }
}

TEST_F (Dynamics, levelingPullsTowardTheAverageAndTheTop)
{
    settings.leveling = 0.5f;
    const auto played = play ({ 1.0f }, { 0.8f, 0.2f, 0.2f });

    EXPECT_NEAR (played[1].levelledPeak, 0.5f, 1.0e-6f);
    EXPECT_NEAR (played[1].gain, 0.5f * 0.5f * 0.70795f + 0.5f, 1.0e-5f);
    EXPECT_NEAR (played[2].levelledPeak, 0.476f, 1.0e-6f);
    EXPECT_NEAR (played[2].gain, 0.5f * 0.96f * played[1].gain + 0.5f, 1.0e-6f); // held near the last one

    settings.leveling = 1.0f;
    EXPECT_EQ (play (fourLayers, { 0.1f })[0].layer, 3);
    EXPECT_FLOAT_EQ (play (fourLayers, { 0.1f })[0].gain, 1.0f);
    EXPECT_EQ (play (fourLayers, { 0.1f }, true)[0].layer, 1); // a roll keeps its dynamics
}

TEST_F (Dynamics, anEvenGrooveCannotDriveTheGainUpWithoutEnd)
{
    settings.leveling = 0.1f;
    EXPECT_LE (play ({ 0.2f, 1.0f }, std::vector<float> (200, 0.35f)).back().gain, 8.0f);
}

struct RoundRobinTest : testing::Test
{
    RoundRobinTest() { rig->loadSampleFiles (kit); }

    std::vector<int> variants (size_t count, int spacing = 12000)
    {
        return pluck (playPeaks (rig, std::vector<float> (count, 0.9f), spacing), &PlayedHit::variant);
    }

    const TempFolder folder;
    const juce::Array<juce::File> kit = writeProbeKit (folder, 2, 3);
    Rig rig;
};

TEST_F (RoundRobinTest, cyclesInEachLayerOnItsOwn)
{
    const auto hits = playPeaks (rig, { 0.9f, 0.3f, 0.9f, 0.9f, 0.3f, 0.9f });

    EXPECT_THAT (pluck (hits, &PlayedHit::layer), ElementsAre (1, 0, 1, 1, 0, 1));
    EXPECT_THAT (pluck (hits, &PlayedHit::variant), ElementsAre (0, 0, 1, 2, 1, 0));
}

TEST_F (RoundRobinTest, startsOverAsTheResetModeSays)
{
    const auto nextAfterRestart = [this] (float resetMode)
    {
        rig->loadSampleFiles (kit);
        rig.set (id::rrReset, resetMode);
        rig.playing = false;
        EXPECT_THAT (variants (1), ElementsAre (0));
        rig.playing = true;
        return variants (1);
    };

    EXPECT_THAT (nextAfterRestart (0.0f), ElementsAre (1));
    EXPECT_THAT (nextAfterRestart (1.0f), ElementsAre (0));
    EXPECT_THAT (nextAfterRestart (2.0f), ElementsAre (1));

    // The timeout is 21600 samples.
    rig->loadSampleFiles (kit);
    EXPECT_THAT (variants (3, 21599), ElementsAre (0, 1, 2));
    EXPECT_THAT (variants (3, 21600), ElementsAre (0, 0, 0));
}

TEST_F (RoundRobinTest, bothRandomModesUseEveryVariantButOnlyOneRepeats)
{
    for (const auto mode : { RoundRobinMode::random, RoundRobinMode::randomNoRepeat })
    {
        rig.set (id::rrMode, (float) mode);
        const auto chosen = variants (120, 6000);

        EXPECT_THAT (std::set (chosen.begin(), chosen.end()), ElementsAre (0, 1, 2));
        EXPECT_EQ (std::ranges::adjacent_find (chosen) != chosen.end(), mode == RoundRobinMode::random);
    }
}

} // namespace
} // namespace strikehold::test
