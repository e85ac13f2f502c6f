/*
 * Runs the processor's operations against each other on several threads, with few checks on the
 * results, since the main yield is what a sanitizer reports. Each `Busy` repeats its lambda with a
 * rising round number, and the test body waits for round counts instead of times, so that slow
 * machines get the same overlap. The last two tests play hits on the test's own thread while
 * another one loads or restores, and check that every hit sounds as expected.
 */
#include "tests/support/Busy.h"
#include "tests/support/Testing.h"
#include "tests/support/Window.h"

namespace strikehold::test
{
namespace
{

// scripts/sanitize runs these under ThreadSanitizer.

struct Stress : testing::Test
{
    /** Plays the next block of the take, and now and then prepares again, which a host never does meanwhile. */
    void runAudio (int round)
    {
        // Round 199 prepares at 44100, round 399 at `rate`, round 599 at 44100 again. It shares a
        // thread with `play`, so the two never overlap here.
        if (round % 200 == 199)
            rig.prepare (round % 400 == 199 ? 44100.0 : rate);

        rig.playing = round % 97 != 0;
        const auto output = rig.play (section (take, round % 180 * 512, 512));
        EXPECT_LT (output.getMagnitude (0, 512), 20.0f);
    }

    void editKit (int round)
    {
        rig->loadSampleFiles (kit);
        rig->moveSample (round % 3, 0, (round + 1) % 3, round % 4);
        rig->previewFile (kit[round % kit.size()]);

        if (round % 7 == 0)
            rig->clearSamples();
    }

    const TempFolder folder;
    const juce::Array<juce::File> kit = folder.writeKit (
        3, 2, [] (int layer, int variant) { return noise (0.2f * (float) (layer + 1), 500 + 3000 * variant); });
    const Buffer take = groove (2.0);
    Rig rig;
};

TEST_F (Stress, everyOperationAtOnce)
{
    // Declared before the threads that write to them, since locals are destroyed in reverse order.
    std::array<ScopeFrame, 64> frames;
    SampleOverview overview;
    float input = 0.0f, output = 0.0f;

    const Busy audio ([this] (int round) { runAudio (round); });
    const Busy editor ([this] (int round) { editKit (round); });
    // One round ahead, so that at equal pace the two editors ask for different moves and clear at
    // different times.
    const Busy secondEditor ([this] (int round) { editKit (round + 1); });
    const Busy project ([this] (int) { rig.restore (rig.save()); });
    const Busy autosave ([this] (int) { rig.save(); });

    const Busy window (
        [&] (int round)
        {
            rig->requestAudition (round % 4, round % 3);
            rig->popScopeFrames (frames.data(), (int) frames.size());
            rig->getMeterLevels (input, output);
            rig->copySampleOverview (overview.data(), (int) overview.size());
            rig->setLastDirectory (folder.folder);
            rig->getStatusText();
            EXPECT_LE (rig->getLayerStats().nonEmptyLayers, 3);
            // A kit is swapped as a whole: loads and restores bring 6 files or none, and moves
            // keep the number. Any other count would be a half-finished change.
            EXPECT_THAT (rig->getSelectedFiles().size(), testing::AnyOf (0, 6));
        });

    audio.waitFor (2000);

    for (const auto* busy : { &editor, &secondEditor, &project, &autosave, &window })
        busy->waitFor (100);
}

TEST_F (Stress, theWindowOpensAndClosesUnderRunningAudio)
{
    const Busy audio ([this] (int round) { runAudio (round); });
    const Busy editor ([this] (int round) { editKit (round); });
    const Busy project ([this] (int) { rig.restore (rig.save()); });

    for (int opening = 0; opening < 8; ++opening)
    {
        Window window (*rig.processor);
        window.click ({ 15.0f, 80.0f });

        if (opening % 2 == 1)
            window.button ("LOAD SAMPLE").onClick();

        for (int i = 0; i < 5; ++i)
        {
            // The argument is a total, not a difference. Ten more rounds for each of 5 ticks in 8
            // windows make at least 400, enough to take in two new prepares.
            audio.waitFor (audio.getRounds() + 10);
            window.tick();
            window.updateScreen();
        }
    }
}

TEST_F (Stress, failedLoadsAndRestoresWithoutFilesLoseNoHit)
{
    const auto unreadable = folder.write ("text.wav", "text");
    // Has to be saved before the probe kit is loaded, or it would name files.
    const auto stateWithoutFiles = rig.save();
    const TempFolder probes;
    rig->loadSampleFiles (writeProbeKit (probes, 1, 3));

    const Busy project (
        [&] (int)
        {
            rig->loadSampleFile (unreadable);
            rig.restore (stateWithoutFiles);
        });

    // Three hits on three variants bring the round robin back to its start, so each pass expects
    // the same order. A lost hit or a restarted cycle would shift it.
    do
        ASSERT_THAT (pluck (playPeaks (rig, { 0.5f, 0.5f, 0.5f }), &PlayedHit::variant), ElementsAre (0, 1, 2));
    while (project.getRounds() < 200);
}

TEST_F (Stress, restoringTheSameKitLosesNoHit)
{
    const TempFolder probes;
    rig->loadSampleFiles (writeProbeKit (probes, 2, 1));
    const auto state = rig.save();
    const Busy project ([&] (int) { rig.restore (state); });

    // With one variant in each layer, only the velocity decides what sounds.
    do
        ASSERT_THAT (pluck (playPeaks (rig, { 0.3f, 0.9f }), &PlayedHit::layer), ElementsAre (0, 1));
    while (project.getRounds() < 200);
}

} // namespace
} // namespace strikehold::test
