/*
 * Checks how a hit's peak becomes a layer and a gain, and which variant of that layer sounds. The
 * first half drives HitDynamics directly with hand-made levels and feeds each result back, so
 * later hits depend on earlier ones. The second half plays peaks through a Rig with a loaded kit
 * and reads back the layers and variants heard.
 */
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

        // Each result is remembered before the next peak is processed, or leveling would have no
        // earlier hit to pull toward.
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

    // Over four layers a peak is scaled to 0..3: 0.1 lands at 0.3, nearest layer 0, and 0.5 at
    // 1.5, which goes up to layer 2.
    EXPECT_THAT (pluck (played, &HitDynamics::Velocity::layer), ElementsAre (0, 2, 3));
    // Peak times the level interpolated at its position, over the chosen layer's own level: 0.3 of
    // the way from 0.1 to 0.4 is 0.19.
    EXPECT_NEAR (played[0].gain, 0.1f * 0.19f / 0.1f, 1.0e-6f);
    EXPECT_NEAR (played[1].gain, 0.5f * 0.6f / 0.8f, 1.0e-6f);
    EXPECT_FLOAT_EQ (played[2].gain, 1.2f);
}

TEST_F (Dynamics, theCurveBendsTheChoiceOfLayer)
{
    const std::vector<float> levels (33, 1.0f);

    // A peak of 0.5 is position 16 of 32 on the straight curve. The bent ones fit 32 * 0.5^2 = 8,
    // 32 * 0.5^5 = 1 and, mirrored, 32 * (1 - 0.5^5) = 31.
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

    // Halfway from the peak 0.2 to the 0.8 left by the first hit. The third hit's 0.476 is halfway
    // from 0.2 to 0.752, as the average has moved by then.
    EXPECT_NEAR (played[1].levelledPeak, 0.5f, 1.0e-6f);
    EXPECT_NEAR (played[1].gain, 0.5f * 0.5f * 0.70795f + 0.5f, 1.0e-5f);
    EXPECT_NEAR (played[2].levelledPeak, 0.476f, 1.0e-6f);
    EXPECT_NEAR (played[2].gain, 0.5f * 0.96f * played[1].gain + 0.5f, 1.0e-6f); // held near the last one

    settings.leveling = 1.0f;
    EXPECT_EQ (play (fourLayers, { 0.1f })[0].layer, 3);
    EXPECT_FLOAT_EQ (play (fourLayers, { 0.1f })[0].gain, 1.0f);
    EXPECT_EQ (play (fourLayers, { 0.1f }, true)[0].layer, 1); // a roll keeps its dynamics
}

TEST_F (Dynamics, anEvenGrooveStaysWithinHalfAndTwiceThePlainGain)
{
    // Between these two layers, the first peak has a layer ratio of 2.5 and the second one of about 0.7.
    for (const auto& [leveling, peak, drift] : { std::tuple { 0.1f, 0.35f, 2.0f }, { 0.01f, 0.6f, 0.5f } })
    {
        settings.leveling = leveling;
        const auto gains = pluck (play ({ 0.2f, 1.0f }, std::vector (200, peak)), &HitDynamics::Velocity::gain);

        // The plain gain has a hold band too, which lifts it from the first hit's to where the two pulls balance.
        const auto first = std::lerp (peak * 0.70795f, 1.0f, leveling);
        // Solves g = 0.96 * (1 - leveling) * g + leveling. At leveling 0.1 that is 0.735, above
        // the first hit's 0.323; at 0.01 it is 0.202, below 0.431, so the first gain stands.
        const auto plain = std::max (first, leveling / (1.0f - 0.96f * (1.0f - leveling)));

        EXPECT_NEAR (gains.back() / gains.front(), drift * plain / first, 1.0e-3f) << leveling;
    }
}

TEST_F (Dynamics, thePlainGainIsRememberedWithoutLevelingToo)
{
    const LayerSet set { std::vector<Layer> (2), { 0.2f, 1.0f }, 1 };
    HitDynamics dynamics;
    dynamics.remember (dynamics.process ({ 0.35f, false }, set, settings)); // 0.35 times a ratio of 2.4

    settings.leveling = 0.01f;
    const auto plain = std::lerp (0.96f * 0.35f, 1.0f, 0.01f), ratio = std::lerp (0.2f, 1.0f, 0.3565f) / 0.2f;
    // Holding near the last gain, 0.35 * 2.4 = 0.84, would give about 0.81 before the ratio; the
    // limit of twice the plain 0.343 wins.
    EXPECT_NEAR (dynamics.process ({ 0.35f, false }, set, settings).gain, 2.0f * plain * ratio, 1.0e-5f);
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
    // Plays one hit while stopped and one after the transport starts: 1 means the cycle went on, 0
    // that it started over. Loading first puts the cycle back to variant 0.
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
    // Mode 2 is still set by the last call above. A gap one sample short of the timeout keeps the
    // cycle going, a gap of exactly the timeout restarts it.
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
