/*
 * Plays synthetic strokes through the whole processor and finds the voices in its output, so
 * detection is judged by when and how loudly samples start. Each voice starts one lookahead after
 * its onset in the input. Most tests share a fixture with a single sample, and one rig may play
 * several takes in a row, with what the detector remembers passing from one to the next. The last
 * test compares sums over a long groove with fixed numbers.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Detection : testing::Test
{
    // With one layer and one variant, every hit plays the same sample.
    Detection() { rig->loadSampleFiles (writeProbeKit (folder, 1, 1)); }

    /** Where voices started, on the input's time line. */
    std::vector<int> detect (const Buffer& input)
    {
        return pluck (readProbeHits (rig.play (input)), [] (const PlayedHit& hit) { return hit.position - lookahead; });
    }

    const TempFolder folder;
    Rig rig;
};

TEST_F (Detection, startsEachVoiceAsItsOnsetLeavesTheLookahead)
{
    // With leveling and velocity curve at their defaults, a voice's gain is exactly the peak of
    // its stroke.
    const std::vector<Stroke> played { { 1000, 0.9f }, { 13001, 0.3f }, { 25555, 0.6f }, { 37123, 1.0f } };
    const auto hits = readProbeHits (rig.play (strokes (played, 48000)));

    ASSERT_THAT (hits, SizeIs (played.size()));

    for (size_t i = 0; i < played.size(); ++i)
    {
        EXPECT_EQ (hits[i].position, played[i].position + lookahead);
        EXPECT_FLOAT_EQ (hits[i].gain, played[i].peak);
    }
}

TEST_F (Detection, ignoresStrokesBelowTheThreshold)
{
    const auto take = strokes ({ { 1000, 0.9f }, { 25000, 0.15f } }, 48000);

    // A detail of 0.4 puts the threshold at -10.8 dB, between the strokes of 0.9 (-0.9 dB) and
    // 0.15 (-16.5 dB). At 1.0 it is -27 dB, and both count.
    rig.set (id::detail, 0.4f);
    EXPECT_THAT (detect (take), ElementsAre (1000));
    rig.set (id::detail, 1.0f);
    EXPECT_THAT (detect (take), ElementsAre (1000, 25000));
}

TEST_F (Detection, holdsOffForTheRetriggerTime)
{
    const auto take = strokes ({ { 1000, 0.8f }, { 5800, 0.8f } }, 48000); // 100 ms apart

    // The second stroke comes 100 ms after the first, so a hold of 90 ms has ended by then and one
    // of 130 ms has not.
    rig.set (id::retrigger, 90.0f);
    EXPECT_THAT (detect (take), ElementsAre (1000, 5800));
    rig.set (id::retrigger, 130.0f);
    EXPECT_THAT (detect (take), ElementsAre (1000));
}

TEST_F (Detection, letsOnlyTheFirstHitPlayWithoutAnOnset)
{
    // Loud enough for the envelopes, too soft for the detector band.
    auto take = silence (48000);
    take.copyFrom (0, 2000, sine (1000.0, 0.036f, 1000), 0, 0, 1000);
    rig.set (id::detail, 1.0f);
    rig.set (id::sensitivity, 1.0f);

    // The same take goes through the same rig twice. The first pass uses up the exception for the
    // first hit, so the second stays silent.
    EXPECT_THAT (detect (take), SizeIs (1));
    EXPECT_THAT (detect (take), IsEmpty());
}

TEST_F (Detection, bypassDropsAHitThatIsOnItsWay)
{
    // The voice is due 480 samples after the stroke, at 1480, but this take ends at 1200. After
    // ten bypassed samples it would still be 270 samples away, well within the silence played at
    // the end.
    rig.play (strokes ({ { 1000, 0.8f } }, 1200));
    rig.bypassedByHost = true;
    rig.play (silence (10));
    rig.bypassedByHost = false;

    EXPECT_THAT (detect (silence (2000)), IsEmpty());
}

/*  Users' mixes depend on every constant in the detector. These sums come from a separate, sample-by-sample model
    of its rules, not from this engine. A change that moves one changes how existing projects sound.
*/
TEST (DetectionOfAGroove, isAsTheModelPredicts)
{
    struct Case
    {
        double sampleRate;
        int numInputs;
        float detail, sensitivity, retrigger, leveling, curve, highPass, lowPass;
        size_t hits;
        juce::int64 sumOfPositions;
        int sumOfLayers;
        double sumOfGains;
    };

    // The positions are those in the output, with the lookahead included. The last row has full
    // leveling: its 143 hits sum to a gain of 143.0, or 1.0 each, and to 429 in layers, which is
    // the top layer, number 3, every time.
    const Case cases[] { { 48000, 1, 0.67f, 0.5f, 25, 0.0f, 0.0f, 20, 20000, 154, 110110892, 233, 78.4841 },
                         { 44100, 2, 1.0f, 1.0f, 1, 0.6f, 0.4f, 20, 20000, 162, 104660018, 479, 124.1539 },
                         { 96000, 1, 0.3f, 0.05f, 10, 0.2f, -0.5f, 150, 6000, 18, 32819916, 37, 13.2982 },
                         { 44100, 1, 0.85f, 0.8f, 45, 1.0f, 0.0f, 20, 20000, 143, 95574288, 429, 143.0 } };

    for (const auto& c : cases)
    {
        const TempFolder folder;
        Rig rig (c.sampleRate, c.numInputs);
        rig->loadSampleFiles (writeProbeKit (folder, 4, 2, c.sampleRate));
        rig.playing = true;

        for (const auto& [parameter, value] : { std::pair { id::detail, c.detail },
                                                { id::sensitivity, c.sensitivity },
                                                { id::retrigger, c.retrigger },
                                                { id::leveling, c.leveling },
                                                { id::velocityCurve, c.curve },
                                                { id::inputHPF, c.highPass },
                                                { id::inputLPF, c.lowPass } })
            rig.set (parameter, value);

        const auto hits = readProbeHits (rig.play (groove (30.0, c.sampleRate, c.numInputs)));
        // Takes a pointer to any member of a hit. Starting from 0.0 makes the sum a double, where
        // an integer start would cut off the fraction of each gain.
        const auto sum = [&hits] (auto member)
        {
            const auto values = pluck (hits, member);
            return std::accumulate (values.begin(), values.end(), 0.0);
        };

        EXPECT_EQ (hits.size(), c.hits);
        EXPECT_EQ ((juce::int64) sum (&PlayedHit::position), c.sumOfPositions);
        EXPECT_EQ ((int) sum (&PlayedHit::layer), c.sumOfLayers);
        EXPECT_NEAR (sum (&PlayedHit::gain), c.sumOfGains, 0.001);
    }
}

} // namespace
} // namespace strikehold::test
