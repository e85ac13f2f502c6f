/*
 * Checks what loading, playing and drawing cost in memory and locks. The work runs inside
 * `countCalls`, which takes it as a lambda and returns the tallies, except where the C library's
 * own totals are compared to find leaks. The first test proves that the counter notices a load;
 * without it, the zeros demanded of the audio thread could come from a counter that sees nothing.
 * Each test gets its own rig and its own kit on disk.
 */
#include "tests/support/BadFiles.h"
#include "tests/support/Busy.h"
#include "tests/support/CallCounter.h"
#include "tests/support/Testing.h"
#include "tests/support/Window.h"

#include <malloc.h>

namespace strikehold::test
{
namespace
{

struct Resources : testing::Test
{
    const TempFolder folder;
    const juce::Array<juce::File> kit =
        folder.writeKit (3, 2, [] (int layer, int) { return noise (0.2f * (float) (layer + 1), 48000, 2); });
    const Buffer take = groove (4.0, rate, 2);
    Rig rig { rate, 2 };
};

TEST_F (Resources, areSeenByTheCounter)
{
    const auto calls = countCalls ([this] { rig->loadSampleFiles (kit); });

    EXPECT_GT (calls.frees, 0);
    EXPECT_GT (calls.locks, 0);
    EXPECT_GE (calls.largestAllocation, 48000 * 2 * sizeof (float));
}

TEST_F (Resources, areNeverTouchedByTheAudioThread)
{
    const Busy user (
        [this] (int round)
        {
            rig->loadSampleFiles (kit);
            rig->previewFile (kit[round % kit.size()]);
            rig->moveSample (0, 0, 2, 2);
            rig->requestAudition (round % 3, 0);
            juce::Thread::sleep (2);

            if (round % 5 == 0)
                rig->clearSamples();
        });

    float loudest = 0.0f;

    // Runs on past 3000 blocks until the other side has done 30 rounds, so slow loads still
    // overlap with the audio.
    for (int i = 0; i < 3000 || user.getRounds() < 30; ++i)
    {
        rig.set (id::inputHPF, 20.0f + (float) (i % 200));
        rig.set (id::inputLPF, 20000.0f - 50.0f * (float) (i % 200));
        rig.set (id::rrMode, (float) (i / 100 % 3));
        rig.playing = i % 500 > 10;
        rig.bypassedByHost = i % 700 > 680;

        // Lengths run from 0 to 600, so empty blocks are covered too.
        auto block = section (take, i % 300 * 600, i % 601);
        const auto calls = countCalls ([&] { rig.processBlock (block); });

        ASSERT_EQ (std::tuple (calls.allocations, calls.frees, calls.locks), std::tuple (0, 0, 0)) << "block " << i;
        loudest = std::max (loudest, rig.bypassedByHost ? 0.0f : block.getMagnitude (0, block.getNumSamples()));
    }

    // Silence would need no memory either, so some block outside bypass must have been audible.
    EXPECT_GT (loudest, 0.1f);
}

TEST_F (Resources, ofReplacedKitsDoNotPileUp)
{
    // glibc counts large blocks, which it maps directly, only in `hblkhd`, so both fields are
    // needed.
    const auto bytesInUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const auto before = bytesInUse();

    for (int i = 0; i < 10; ++i)
    {
        rig->loadSampleFiles (kit);
        rig.play (silence (100, 2));
    }

    rig->clearSamples();
    // One sample left behind would be 48000 * 2 * 4 = 384000 bytes, well over this slack.
    EXPECT_LT (bytesInUse(), before + 100000);
}

TEST_F (Resources, areNotAllocatedByATick)
{
    rig->loadSampleFiles (kit);
    Window window (*rig.processor);
    // The first tick stays uncounted, so only the steady state is measured.
    window.tick();

    for (int i = 0; i < 200; ++i)
    {
        rig.play (section (take, i * 384, 384));
        window.updateScreen();
        ASSERT_EQ (countCalls ([&] { window.tick(); }).allocations, 0) << "tick " << i;
    }
}

TEST_F (Resources, areNotAllocatedAsAFileClaims)
{
    for (const auto& bad : makeBadFiles())
    {
        const auto file = folder.write (juce::String ("bad") + bad.extension, bad.content);
        EXPECT_LT (countCalls ([&] { rig->loadSampleFile (file); }).largestAllocation, 1000000u) << bad.fault;
    }
}

TEST_F (Resources, thatRunOutCostOnlyTheFileOrTheMove)
{
    const auto small = folder.write ("small.wav", honestAudio), large = folder.write ("large.flac", silence (1000000));

    countCalls (
        [&]
        {
            EXPECT_FALSE (rig->previewFile (large));
            EXPECT_TRUE (rig->loadSampleFiles ({ large, small, kit[0] }));
        },
        100000);

    // The file between the two that failed is kept.
    EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (small));

    rig->loadSampleFiles (kit);
    countCalls ([&] { EXPECT_FALSE (rig->moveSample (0, 0, 1, 0)); }, 100000);
    EXPECT_EQ (rig->getSelectedFiles(), kit);
}

} // namespace
} // namespace strikehold::test
