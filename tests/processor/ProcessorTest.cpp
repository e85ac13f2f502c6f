/*
 * Drives the processor directly, without a plug-in wrapper, and checks what it tells its host and
 * its window: supported layouts, latency, scope frames and meters. One test calls it in unusual
 * orders and with unusual block sizes, where the output only has to stay finite.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

TEST (Processor, acceptsAnyInputWithAStereoOutput)
{
    using Set = juce::AudioChannelSet;
    const Rig rig;
    const auto accepts = [&] (const Set& input, const Set& output) {
        return rig->checkBusesLayoutSupported ({ { input }, { output } });
    };

    EXPECT_TRUE (accepts (Set::mono(), Set::stereo()));
    EXPECT_TRUE (accepts (Set::stereo(), Set::stereo()));
    EXPECT_TRUE (accepts (Set::create5point1(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::disabled(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::mono(), Set::mono()));
    EXPECT_FALSE (accepts (Set::stereo(), Set::create5point1()));
}

TEST (Processor, reportsTheLookaheadAsLatency)
{
    // The latency is 10 ms in whole samples, so 22050 Hz makes 220 of 220.5. It is held between 1,
    // where 10 Hz would give 0.1, and 8192, where 1 MHz would give 10000.
    for (const auto& [sampleRate, latency] :
         { std::pair { 44100.0, 441 }, { 22050.0, 220 }, { 192000.0, 1920 }, { 10.0, 1 }, { 1.0e6, 8192 } })
        EXPECT_EQ (Rig (sampleRate)->getLatencySamples(), latency);
}

TEST (Processor, survivesOddCalls)
{
    const auto processor = std::make_unique<NewProjectAudioProcessor>();
    juce::MidiBuffer midi;

    // Takes the block by value, so the caller's buffer stays as it was. A sample that is infinite
    // or not a number differs from itself by NaN, so comparing the block with itself finds it.
    const auto expectSoundOutput = [&] (Buffer block)
    {
        processor->processBlock (block, midi);
        processor->processBlockBypassed (block, midi);
        EXPECT_TRUE (std::isfinite (largestDifference (block, block)));
    };

    expectSoundOutput (noise (0.5f, 2000, 2)); // before any prepareToPlay

    for (const auto sampleRate : { 48000.0, 0.0, 1.0 })
    {
        processor->prepareToPlay (sampleRate, 16);
        processor->releaseResources();

        // No samples, no channels, a single channel, and far more samples than the 16 that were
        // announced, all after the resources have been released.
        for (const auto& block : { Buffer (2, 0), Buffer (0, 16), noise (0.5f, 16, 1), noise (0.5f, 100000, 2) })
            expectSoundOutput (block);
    }
}

TEST (Processor, showsTheWindowEachHitAndAudition)
{
    const TempFolder folder;
    Rig rig;
    rig->loadSampleFiles (writeProbeKit (folder, 3, 2));
    rig->requestAudition (1, 9);
    // A scope frame covers 288 samples, so this gives ten whole frames and an eleventh that lacks
    // one sample and must not appear. The input at 2000 falls in frame 6. The voice starts 480
    // samples later, at 2480, in frame 8. The peak of 1.3 is shown as 1.0.
    rig.play (strokes ({ { 2000, 1.3f } }, 288 * 10 + 287), 100);

    std::vector<ScopeFrame> frames (20);
    frames.resize ((size_t) rig->popScopeFrames (frames.data(), 20));

    ASSERT_THAT (frames, SizeIs (10));
    EXPECT_THAT (pluck (frames, &ScopeFrame::voiceStarted), ElementsAre (1, 0, 0, 0, 0, 0, 0, 0, 1, 0));
    EXPECT_THAT (pluck (frames, &ScopeFrame::hitDetected), ElementsAre (0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
    // The unary plus promotes the fields to plain integers for the comparison. The audition asked
    // for variant 9, but a layer has only two, and it plays variant 1.
    EXPECT_EQ (std::pair (+frames[0].layer, +frames[0].variant), std::pair (1, 1));
    EXPECT_EQ (std::pair (+frames[8].layer, +frames[8].variant), std::pair (2, 0));
    EXPECT_FLOAT_EQ (frames[5].level, 0.0f);
    EXPECT_FLOAT_EQ (frames[6].level, 1.0f); // the input, 10 ms before it is heard
    EXPECT_FLOAT_EQ (frames[8].rawHitPeak, 1.0f);
}

TEST (Processor, metersTheLastBlock)
{
    Rig rig;
    float input = 0.0f, output = 0.0f;
    rig.set (id::mix, 0.5f);

    const auto played = rig.play (sine (1000.0, 2.0f, 512));
    rig->getMeterLevels (input, output);
    // The sine peaks at 2.0, but the input meter stops at 1.5.
    EXPECT_FLOAT_EQ (input, 1.5f);
    EXPECT_FLOAT_EQ (output, played.getMagnitude (0, 512));

    rig.set (id::bypass, 1.0f);
    rig.play (constant (-0.25f, 100));
    rig->getMeterLevels (input, output);
    // The meters show magnitudes, so a constant -0.25 reads as 0.25, and under bypass both of them
    // keep working.
    EXPECT_FLOAT_EQ (input, 0.25f);
    EXPECT_FLOAT_EQ (output, 0.25f);
}

} // namespace
} // namespace strikehold::test
