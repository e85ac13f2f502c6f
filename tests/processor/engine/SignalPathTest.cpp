/*
 * Runs whole blocks through a Rig and compares what comes out with references computed here. The
 * dry path is expected to be the filtered input delayed by the lookahead, except that a fresh
 * start lets the first lookahead samples through at once. The other tests vary block size, bypass,
 * sample rate, broken input and transport position around that rule. Most comparisons expect a
 * difference of 0.0f, so a reference has to follow the same steps in the same order as the engine.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

/** The input behind JUCE's own filters, on both sides. */
Buffer filtered (const Buffer& input, float highPassHz = 20.0f, float lowPassHz = 20000.0f)
{
    using Design = juce::dsp::IIR::Coefficients<float>;
    // The result has two sides whatever the input: mono feeds both, and of six channels the first
    // two are used. The filters are built anew for each side because they carry state.
    Buffer output (2, input.getNumSamples());

    for (int side = 0; side < 2; ++side)
    {
        juce::dsp::IIR::Filter<float> highPass (Design::makeHighPass (rate, highPassHz)),
            lowPass (Design::makeLowPass (rate, lowPassHz));

        for (int i = 0; i < input.getNumSamples(); ++i)
            output.setSample (side, i,
                              lowPass.processSample (highPass.processSample (
                                  input.getSample (std::min (side, input.getNumChannels() - 1), i))));
    }

    return output;
}

TEST (SignalPath, passesTheInputFilteredAndDelayedWithItsStartHeardTwice)
{
    for (const auto numInputs : { 1, 2, 6 })
    {
        Rig rig (rate, numInputs);
        rig.set (id::mix, 0.0f);
        rig.set (id::output, -12.0f); // has no effect at mix 0
        rig.set (id::inputHPF, 300.0f);
        rig.set (id::inputLPF, 5000.0f);

        const auto input = noise (0.5f, 3000, numInputs);
        // Reads the cutoffs back from the rig, so the reference uses the values the parameters
        // really hold; an exact match needs identical coefficients.
        const auto expected = filtered (input, rig.get (id::inputHPF), rig.get (id::inputLPF));
        const auto output = rig.play (input);

        // The first lookahead samples come through undelayed, then the input is heard again from
        // its beginning, now delayed.
        EXPECT_FLOAT_EQ (largestDifference (section (output, 0, lookahead), section (expected, 0, lookahead)), 0.0f);
        EXPECT_FLOAT_EQ (largestDifference (section (output, lookahead, 2000), section (expected, 0, 2000)), 0.0f);
    }
}

TEST (SignalPath, mixesDryAndWetUnderTheOutputGain)
{
    const TempFolder folder;
    Rig rig;
    rig->loadSampleFile (folder.write ("level.wav", constant (0.5f, 1000)));
    rig.set (id::mix, 0.25f);
    rig.set (id::output, -20.0f);
    rig->requestAudition (0, 0);

    const auto input = noise (0.01f, 100);
    // Sample 50 still lies in the undelayed start, so the dry part is compared at the same index.
    // The output gain of -20 dB is the factor 0.1 over the sum of both parts.
    EXPECT_NEAR (rig.play (input).getSample (1, 50), 0.1f * (0.75f * filtered (input).getSample (0, 50) + 0.25f * 0.5f),
                 1.0e-7f);
}

TEST (SignalPath, doesNotDependOnTheBlockSize)
{
    const TempFolder folder;
    const auto kit = folder.writeKit (
        3, 2, [] (int layer, int variant) { return noise (0.2f * (float) (layer + 1), 9000, 2, variant); });
    const auto take = groove (3.0, rate, 2);

    // Each rendering gets a rig of its own, so that no voice, filter or round robin state carries
    // over. Reset mode 2 depends on the time between hits, which must be counted alike however the
    // take is cut up.
    const auto render = [&] (int blockSize)
    {
        Rig rig (rate, 2);
        rig.playing = true;
        rig->loadSampleFiles (kit);
        rig.set (id::mix, 0.7f);
        rig.set (id::rrReset, 2.0f);
        return rig.play (take, blockSize);
    };

    const auto expected = render (512);

    for (const auto blockSize : { 1, 37, 288, 100000 })
        EXPECT_FLOAT_EQ (largestDifference (render (blockSize), expected), 0.0f) << blockSize;
}

TEST (SignalPath, bypassKeepsTimeAndReplaysNothing)
{
    constexpr int part = 2000;

    for (const auto byHost : { false, true })
    {
        for (const auto numInputs : { 1, 2 })
        {
            Rig rig (rate, numInputs);
            rig.set (id::mix, 0.0f);
            const auto input = noise (0.5f, 3 * part, numInputs);

            const auto playPart = [&] (int index, bool bypassed)
            {
                rig.bypassedByHost = bypassed && byHost;
                rig.set (id::bypass, bypassed && ! byHost ? 1.0f : 0.0f);
                return rig.play (section (input, index * part, part));
            };

            // Uses up the fresh start, which would otherwise let part of the input through
            // undelayed.
            playPart (0, false);
            // Bypass gives the raw input, still late by the lookahead. With a mono input, channel
            // 0 is copied to the second side too.
            auto delayed = section (input, part - lookahead, part);
            delayed.setSize (2, part, true);
            delayed.copyFrom (1, 0, input, numInputs - 1, part - lookahead, part);

            EXPECT_FLOAT_EQ (largestDifference (playPart (1, true), delayed), 0.0f);
            // The reference filters the input from its very start, so this holds only if the
            // filters kept running on the bypassed part.
            EXPECT_FLOAT_EQ (
                largestDifference (playPart (2, false), section (filtered (input), 2 * part - lookahead, part)), 0.0f);
        }
    }
}

TEST (SignalPath, staysStableAtLowAndAbsurdlyHighRates)
{
    // Half of each of these rates is below 20000 Hz, the low-pass cutoff used as default above.
    // The first 10000 samples are left out so the filters can settle.
    for (const auto sampleRate : { 3000.0, 22050.0, 32000.0, 39000.0 })
    {
        Rig rig (sampleRate);
        rig.set (id::mix, 0.0f);
        EXPECT_NEAR (rig.play (sine (500.0, 0.5f, 20000, sampleRate)).getMagnitude (10000, 10000), 0.5f, 0.07f)
            << sampleRate;
    }

    Rig rig (1234567.8);
    rig.set (id::mix, 0.0f);

    for (const auto cutoff : { 20.0f, 21.0f, 22.0f, 23.0f })
    {
        rig.set (id::inputHPF, cutoff);
        const auto output = rig.play (noise (0.5f, 500000));
        // A finite value minus itself is 0, while an infinity or NaN minus itself is NaN, so
        // comparing the output with itself looks for values that are not finite.
        EXPECT_TRUE (std::isfinite (largestDifference (output, output))) << cutoff;
    }
}

TEST (SignalPath, recoversFromValuesThatAreNotAudio)
{
    const TempFolder folder;
    const auto kit = writeProbeKit (folder, 1, 1);

    // The last two values are finite, but 3.0e38f is close to the largest float and can overflow
    // inside a filter.
    for (const auto bad : { notANumber, infinity, -infinity, 3.0e38f, 1.0e6f })
    {
        for (const auto bypassed : { false, true })
        {
            Rig rig;
            rig->loadSampleFiles (kit);

            auto input = silence ((int) rate);
            std::fill_n (input.getWritePointer (0, 1000), 3, bad);
            rig.bypassedByHost = bypassed;
            const auto output = rig.play (input);
            rig.bypassedByHost = false;

            EXPECT_TRUE (std::isfinite (largestDifference (output, output))) << bad;
            // With one layer the gain equals the peak, so exactly one hit of 0.5 shows that
            // nothing of the bad values lingers in the detection.
            EXPECT_THAT (pluck (playPeaks (rig, { 0.5f }), &PlayedHit::gain), ElementsAre (0.5f)) << bad;
        }
    }
}

TEST (SignalPath, startsAfreshWhenTheTransportStartsOrJumpsBack)
{
    Rig rig;
    rig.set (id::mix, 0.0f);

    // Only a fresh start lets an impulse through undelayed.
    const auto restarts = [&] (bool playing, int fromLastBlock)
    {
        auto impulse = silence (20000);
        impulse.setSample (0, 0, 1.0f);
        rig.playing = playing;
        // Moves the time back over the block just played and then by fromLastBlock, which
        // therefore counts from that block's start: 0 plays the same position again.
        rig.time += fromLastBlock - impulse.getNumSamples();
        return rig.play (impulse, impulse.getNumSamples()).getSample (0, 0) > 0.1f;
    };

    // Not checked: a new rig starts afresh anyway, and this call uses that up.
    restarts (false, 0);
    EXPECT_FALSE (restarts (false, -5000));
    EXPECT_TRUE (restarts (true, 0));
    EXPECT_FALSE (restarts (true, 900000));
    // Going back by up to 16 samples is tolerated; 17 count as a jump.
    EXPECT_FALSE (restarts (true, -16));
    EXPECT_TRUE (restarts (true, -17));
    EXPECT_FALSE (restarts (false, -5000));
}

} // namespace
} // namespace strikehold::test
