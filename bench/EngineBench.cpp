/*
 * Times the audio engine on takes of a fixed length and reports nanoseconds per sample and a ratio
 * to a baseline. Each benchmark prepares its rig and audio, then hands two callables to compare,
 * which runs both in every iteration. Both return seconds taken by secondsFor, so copying and
 * other preparation stay outside the clock. Filters and rigs keep their state from one iteration
 * to the next.
 */
#include "tests/support/Rig.h"

#include <benchmark/benchmark.h>

using namespace strikehold::test;

namespace
{

// A multiple of both block sizes in use, 400 blocks of 512 or 6400 of 32, so the loop in
// secondsToProcess ends exactly at the last sample.
constexpr int takeLength = 512 * 400;

template <typename Work>
double secondsFor (Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** What the engine cannot avoid: three of JUCE's filters in series, on one channel. */
class Yardstick
{
public:
    double secondsToFilter (const Buffer& take)
    {
        // Only channel 0 is read, and it must hold at least takeLength samples, the size of
        // output.
        const auto* input = take.getReadPointer (0);
        const juce::ScopedNoDenormals noDenormals;

        return secondsFor (
            [&]
            {
                for (size_t i = 0; i < output.size(); ++i)
                    output[i] = band.processSample (lowPass.processSample (highPass.processSample (input[i])));

                // Makes the results count as used, so that the compiler cannot drop the loop being
                // timed.
                benchmark::DoNotOptimize (output.data());
            });
    }

private:
    using Design = juce::dsp::IIR::Coefficients<float>;

    juce::dsp::IIR::Filter<float> highPass { Design::makeHighPass (rate, 20.0f) };
    juce::dsp::IIR::Filter<float> lowPass { Design::makeLowPass (rate, 20000.0f) };
    juce::dsp::IIR::Filter<float> band { Design::makeHighPass (rate, 1800.0f) };
    std::vector<float> output = std::vector<float> (takeLength);
};

double secondsToProcess (Rig& rig, const Buffer& take, int blockSize)
{
    // Processing works in place, so it gets a copy, cut to takeLength. A second channel that the
    // take lacks is added as silence.
    auto audio = take;
    audio.setSize (2, takeLength, true, true);

    return secondsFor (
        [&]
        {
            for (int start = 0; start < takeLength; start += blockSize)
            {
                Buffer block (audio.getArrayOfWritePointers(), 2, start, blockSize);
                rig.processBlock (block);
            }
        });
}

/** Times two things in turn, so that their ratio holds whatever else the machine is doing. */
template <typename Measured, typename Baseline>
void compare (benchmark::State& state, const char* ratioName, Measured measured, Baseline baseline)
{
    double measuredSeconds = 0.0, baselineSeconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        baselineSeconds += baseline();
        const auto seconds = measured();
        measuredSeconds += seconds;
        state.SetIterationTime (seconds);
    }

    // A total of 20.48 ms over 10 iterations is 2.048 ms per take, or 10 ns for each of its 204800
    // samples.
    state.counters["ns/sample"] = 1.0e9 * measuredSeconds / (double) state.iterations() / takeLength;
    state.counters[ratioName] = measuredSeconds / baselineSeconds;
}

struct GrooveRig : Rig
{
    GrooveRig()
    {
        playing = true;
        processor->loadSampleFiles (
            folder.writeKit (4, 2, [] (int layer, int) { return noise (0.2f * (float) (layer + 1), 24000, 2); }));
    }

    TempFolder folder;
    const Buffer take = groove (takeLength / rate + 0.1);
};

void monoGrooveInBlocksOf512 (benchmark::State& state)
{
    GrooveRig rig;
    Yardstick yardstick;
    compare (
        state, "x yardstick", [&] { return secondsToProcess (rig, rig.take, 512); },
        [&] { return yardstick.secondsToFilter (rig.take); });
}

void monoGrooveInBlocksOf32 (benchmark::State& state)
{
    GrooveRig rig;
    compare (
        state, "x blocks of 512", [&] { return secondsToProcess (rig, rig.take, 32); },
        [&] { return secondsToProcess (rig, rig.take, 512); });
}

void loudStereoWith16Voices (benchmark::State& state)
{
    const TempFolder folder;
    const auto take = noise (0.9f, takeLength, 2);
    Rig rig (rate, 2);
    Yardstick yardstick;
    // Sixteen blocks of 32 samples precede the take, so the first voice has to last 512 + 204800 =
    // 205312 samples. The file's 205800 keep it sounding to the end.
    rig->loadSampleFile (folder.write ("long.wav", noise (0.1f, takeLength + 1000, 2)));

    const auto measured = [&]
    {
        // This runs before secondsToProcess starts its clock, so starting the voices is not
        // counted.
        for (int voice = 0; voice < 16; ++voice)
        {
            rig->requestAudition (0, 0);
            rig.play (silence (32, 2));
        }

        return secondsToProcess (rig, take, 512);
    };

    compare (state, "x yardstick", measured, [&] { return yardstick.secondsToFilter (take); });
}

// Manual time makes the library use what compare passes to SetIterationTime, which leaves out the
// baseline.
BENCHMARK (monoGrooveInBlocksOf512)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (monoGrooveInBlocksOf32)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (loudStereoWith16Voices)->UseManualTime()->Unit (benchmark::kMillisecond);

} // namespace
