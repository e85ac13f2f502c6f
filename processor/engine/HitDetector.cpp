/*
 * Gives every sample of a run a Measurement: its levels, a fast and a slow envelope, and what the
 * onset finder makes of the high band. process() makes three passes that hand on their results in
 * member arrays, so their order is fixed. Envelopes, filter memory and onset state carry over from
 * run to run until reset(). The returned span points into the detector's own array, which the next
 * call overwrites.
 */
#include "processor/engine/HitDetector.h"

namespace strikehold
{
namespace
{

constexpr float largestEnvelope = 4.0f, largestBandLevel = 8.0f;
constexpr float bandCutoffHz = 1800.0f;
constexpr float bandGate = 0.03981072f;       // -28 dB
constexpr float unfilteredShareOfBand = 0.5f; // lets a drum without any click be found too

} // namespace

void HitDetector::prepare (double sampleRate) noexcept
{
    fastSmoothing = Smoothing::fromMilliseconds (0.3f, 3.0f, sampleRate);
    slowSmoothing = Smoothing::fromMilliseconds (20.0f, 120.0f, sampleRate);
    normaliser.prepare (sampleRate);
    detectorHighPass.setHighPass (sampleRate, bandCutoffHz);
    onsetFinder.prepare (sampleRate);
    reset();
}

void HitDetector::reset() noexcept
{
    fastEnvelope = slowEnvelope = 0.0f;
    normaliser.reset();
    detectorHighPass.reset();
    // True because the filter has just been emptied; the two must be reset together.
    bandAtRest = true;
    onsetFinder.reset();
}

std::span<const Measurement> HitDetector::process (const InputRun& input, const DetectionSettings& settings) noexcept
{
    followLevels (input, settings.thresholdGain);
    makeBand (input);
    findOnsets (input.length);
    return { measurements.data(), input.length };
}

void HitDetector::followLevels (const InputRun& input, float thresholdGain) noexcept
{
    for (size_t i = 0; i < input.length; ++i)
    {
        const auto level = input.filteredLevel[i];
        // Uses the envelopes as the sample before left them, since they are updated only below.
        normaliserGain[i] = normaliser.process (level, fastEnvelope - slowEnvelope, thresholdGain);

        // Levels count double up to the cap: 1.5 gives 3, while 2 and everything above it give 4.
        const auto envelopeInput = std::min (2.0f * level, largestEnvelope);
        fastEnvelope = fastSmoothing.follow (fastEnvelope, envelopeInput);
        slowEnvelope = slowSmoothing.follow (slowEnvelope, envelopeInput);

        measurements[i] = { input.rawLevel[i], level, fastEnvelope, slowEnvelope, {} };
    }
}

void HitDetector::makeBand (const InputRun& input) noexcept
{
    // Must come before the early return, as findOnsets() reads these levels even when the band is
    // skipped.
    std::fill_n (bandLevel.begin(), input.length, 0.0f);

    // Between strokes the gate is shut and the filter has rung out, so the band is silence.
    if (bandAtRest && input.filteredPeak < bandGate)
        return;

    // Keeps the largest value over all channels and over both calls. A sample at 0.8 before the
    // high-pass and 0.3 after it ends up as max(0.4, 0.3) = 0.4.
    const auto raiseLevelToBand = [&] (float share)
    {
        for (size_t channel = 0; channel < input.numChannels; ++channel)
            for (size_t i = 0; i < input.length; ++i)
                bandLevel[i] = std::max (bandLevel[i], share * std::abs (band[channel][i]));
    };

    for (size_t channel = 0; channel < input.numChannels; ++channel)
    {
        for (size_t i = 0; i < input.length; ++i)
        {
            const auto sample = input.filtered[channel][i];
            // The gate looks at the sample before the gain, so quiet noise is not lifted over it.
            // tanh then keeps the result within -1 and 1, however large the gain.
            band[channel][i] = std::abs (sample) < bandGate ? 0.0f : std::tanh (sample * normaliserGain[i]);
        }
    }

    // The high-pass works in place, so the unfiltered share has to be taken before it.
    raiseLevelToBand (unfilteredShareOfBand);
    detectorHighPass.process (band, input.numChannels, input.length);
    raiseLevelToBand (1.0f);

    // Two samples of nothing in and nothing out leave a second-order filter empty.
    bandAtRest = input.length >= 2 && bandLevel[input.length - 1] <= 0.0f && bandLevel[input.length - 2] <= 0.0f;
}

void HitDetector::findOnsets (size_t length) noexcept
{
    // Runs through silence too, so the onset finder sees every sample in turn.
    for (size_t i = 0; i < length; ++i)
        measurements[i].band = onsetFinder.process (std::min (bandLevel[i], largestBandLevel));
}

} // namespace strikehold
