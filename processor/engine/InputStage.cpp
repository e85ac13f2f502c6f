/*
 * Turns a run of the host's block into sanitised, filtered and delayed copies, with levels
 * measured before and after filtering. The order in process() matters: filter() needs the raw
 * copy, and delay() needs both the raw and the filtered one. All results live in one reused
 * InputRun, so the returned reference shows them only until the next call.
 */
#include "processor/engine/InputStage.h"

#include "processor/engine/Timing.h"
#include "processor/exchange/Limits.h"

namespace strikehold
{
namespace
{

constexpr float openHighPassHz = 20.0f, openLowPassHz = 20000.0f;
constexpr float ignoredCutoffMoveHz = 0.5f;

// Far above anything that sanitised input can cause in a stable filter.
constexpr float runawayLevel = 1.0e9f;

/** Fills `level` with each sample's largest magnitude over the channels, and returns the largest of all. */
float measure (const StereoRun& signal, size_t numChannels, size_t length, RunBuffer& level) noexcept
{
    // With one channel, both names refer to the same buffer. numChannels must be at least 1, or
    // the index wraps around.
    const auto& first = signal[0];
    const auto& last = signal[numChannels - 1];

    for (size_t i = 0; i < length; ++i)
        level[i] = std::max (std::abs (first[i]), std::abs (last[i]));

    return findPeak (level.data(), length);
}

} // namespace

void InputStage::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    lookaheadSamples = (size_t) lookaheadSamplesAt (sampleRate);
    dryDelay.prepare ((int) lookaheadSamples);
    bypassDelay.prepare ((int) lookaheadSamples);
    delayFillCount = 0;

    inputHighPass.setHighPass (sampleRate, appliedHighPassHz = openHighPassHz);
    inputLowPass.setLowPass (sampleRate, appliedLowPassHz = openLowPassHz);
    inputHighPass.reset();
    inputLowPass.reset();
}

void InputStage::restart() noexcept
{
    dryDelay.reset();
    delayFillCount = 0;
}

void InputStage::setCutoffs (float highPassHz, float lowPassHz) noexcept
{
    // The request is compared with the cutoff last applied, not the one last asked for, so small
    // moves add up: from 20 Hz, 20.4 changes nothing, but 20.6 sets the filter anew.
    if (std::abs (highPassHz - appliedHighPassHz) > ignoredCutoffMoveHz)
        inputHighPass.setHighPass (sampleRate, appliedHighPassHz = highPassHz);

    if (std::abs (lowPassHz - appliedLowPassHz) > ignoredCutoffMoveHz)
        inputLowPass.setLowPass (sampleRate, appliedLowPassHz = lowPassHz);
}

const InputRun& InputStage::process (const juce::AudioBuffer<float>& block, size_t numChannels, size_t start,
                                     size_t length) noexcept
{
    run.numChannels = numChannels;
    run.length = length;

    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        const auto* input = block.getReadPointer ((int) channel, (int) start);
        std::transform (input, input + length, run.raw[channel].begin(), sanitiseSample);
    }

    run.rawPeak = measure (run.raw, numChannels, length, run.rawLevel);
    filter();
    delay();
    return run;
}

void InputStage::filter() noexcept
{
    // The filters work in place, so they get a copy: the bypass delay still needs the raw samples.
    for (size_t channel = 0; channel < run.numChannels; ++channel)
        std::copy_n (run.raw[channel].begin(), run.length, run.filtered[channel].begin());

    inputHighPass.process (run.filtered, run.numChannels, run.length);
    inputLowPass.process (run.filtered, run.numChannels, run.length);
    run.filteredPeak = measure (run.filtered, run.numChannels, run.length, run.filteredLevel);

    // At rates of several hundred kHz, single precision can round the 20 Hz high-pass into an unstable one.
    if (! (run.filteredPeak < runawayLevel))
    {
        // The negated comparison is also true for a NaN peak. Resetting the filters keeps their
        // bad state from feeding into the next run, and this run goes on as silence.
        inputHighPass.reset();
        inputLowPass.reset();
        run.filtered = {};
        run.filteredLevel = {};
        run.filteredPeak = 0.0f;
    }
}

void InputStage::delay() noexcept
{
    bypassDelay.process (run.raw, run.bypassed, run.numChannels, run.length);
    dryDelay.process (run.filtered, run.dry, run.numChannels, run.length);

    // While the delay fills, the input passes undelayed; those samples are heard again when it is full.
    if (const auto filling = std::min (run.length, lookaheadSamples - delayFillCount); filling > 0)
    {
        // With a lookahead of 480 samples and runs of 64, seven runs are overwritten whole and the
        // eighth only in its first 32 samples. After that the count equals the lookahead and
        // nothing more is replaced.
        for (size_t channel = 0; channel < run.numChannels; ++channel)
            std::copy_n (run.filtered[channel].begin(), filling, run.dry[channel].begin());

        delayFillCount += filling;
    }
}

} // namespace strikehold
