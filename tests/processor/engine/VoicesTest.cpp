/*
 * Checks which voices and previews sound, for how long, and what stops them. The layers hold
 * constants of 1, 100 and 10000, so one output sample tells by its digits how many voices of each
 * layer are playing. Requests take effect in the next block, which is why the helpers play 10
 * samples of silence after each one.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Playback : testing::Test
{
    Playback() { rig->loadSampleFiles (kit); }

    float next (int channel = 0) { return rig.play (silence (10)).getSample (channel, 0); }

    float audition (int layer)
    {
        rig->requestAudition (layer, 0);
        return next();
    }

    const TempFolder folder;
    const juce::Array<juce::File> kit =
        folder.writeKit (3, 1, [] (int layer, int) { return constant (std::pow (100.0f, (float) layer), 1000); });
    const juce::File preview = folder.write ("preview.wav", noise (0.5f, 25, 3));
    Rig rig;
};

TEST_F (Playback, theSeventeenthVoiceCutsOffTheOldest)
{
    audition (2);
    audition (1);

    for (int voice = 2; voice < 16; ++voice)
        audition (0);

    // One voice of 10000, one of 100 and fourteen of 1. The next audition drops the 10000 and adds
    // 1, giving 115; the one after drops the 100, giving 16.
    EXPECT_FLOAT_EQ (next (1), 10114.0f);
    EXPECT_FLOAT_EQ (audition (0), 115.0f);
    EXPECT_FLOAT_EQ (audition (0), 16.0f);
}

TEST_F (Playback, aVoicePlaysItsSampleOnceAndFollowsThePhase)
{
    rig.set (id::phaseInvert, 1.0f);
    rig->requestAudition (0, 0);
    const auto heard = findImpulses (rig.play (silence (3000)));

    // The sample is 1000 long, so a loop or a second start would show within the 3000 samples.
    EXPECT_THAT (heard, SizeIs (1000));
    EXPECT_THAT (pluck (heard, &Stroke::peak), Each (-1.0f));
}

TEST_F (Playback, anEmptiedLayerFallsBackToTheSofterNeighbour)
{
    rig->moveSample (1, 0, 2, 1);
    EXPECT_FLOAT_EQ (audition (1), 1.0f);
}

TEST_F (Playback, everyChangeOfKitStopsTheVoicesAndAFailedOneDoesNot)
{
    // The changes run in this order on one rig. Clearing comes last, as it leaves nothing to
    // audition.
    const std::pair<std::function<void()>, bool> changes[] {
        { [this] { rig->loadSampleFiles (kit); }, true },
        { [this] { rig->moveSample (1, 0, 2, 0); }, true },
        { [this] { rig->moveSample (1, 0, 1, 0); }, false },
        { [this] { rig->loadSampleFile (folder / "missing.wav"); }, false },
        { [this] { rig.restore (wrapStateText ("<PARAMETERS/>")); }, false },
        { [this] { rig->clearSamples(); }, true },
    };

    for (const auto& [change, stops] : changes)
    {
        // Voices that survive a change add up, from 1 to 4 by the last round, so the level is
        // measured anew each time.
        const auto sounding = audition (0);
        change();
        EXPECT_FLOAT_EQ (next(), stops ? 0.0f : sounding);
    }
}

TEST_F (Playback, aPendingAuditionIsDroppedByALoadAndByBypass)
{
    rig->requestAudition (0, 0);
    rig->loadSampleFiles (kit);
    EXPECT_FLOAT_EQ (next(), 0.0f);

    rig.bypassedByHost = true;
    audition (0);
    rig.bypassedByHost = false;
    EXPECT_FLOAT_EQ (next(), 0.0f);
}

TEST_F (Playback, aPreviewPlaysOnceAsItIsAndWaitsOutBypass)
{
    // Of the file's three channels the first two are heard, without the phase inversion, followed
    // by silence.
    auto expected = noise (0.5f, 25, 2);
    expected.setSize (2, 40, true, true);
    rig.set (id::phaseInvert, 1.0f);

    EXPECT_TRUE (rig->previewFile (preview));
    next();
    // Starts the preview over after 10 of its 25 samples. The refused folder that follows must not
    // cancel it.
    EXPECT_TRUE (rig->previewFile (preview));
    EXPECT_FALSE (rig->previewFile (folder.folder));

    rig.bypassedByHost = true;
    next();
    rig.bypassedByHost = false;

    EXPECT_FLOAT_EQ (largestDifference (rig.play (silence (40), 7), expected), 0.0f);
    EXPECT_EQ (rig->getSelectedFiles(), kit);
}

TEST_F (Playback, clearingStopsAPreviewThatPlaysButNotOneThatIsPending)
{
    rig->previewFile (preview);
    rig->clearSamples();
    EXPECT_NE (next(), 0.0f);

    // 15 samples of the preview are left here, so silence can only come from the clearing.
    rig->clearSamples();
    EXPECT_FLOAT_EQ (next(), 0.0f);
}

} // namespace
} // namespace strikehold::test
