/*
 * Condenses the first 50 ms of a sample, averaged over its channels, into a fixed number of signed
 * peaks.
 */
#include "processor/library/SampleOverview.h"

namespace strikehold
{
namespace
{

constexpr float overviewSeconds = 0.05f;

float meanOfChannels (const juce::AudioBuffer<float>& buffer, int index) noexcept
{
    float sum = 0.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        sum += buffer.getSample (channel, index);

    return sum / (float) buffer.getNumChannels();
}

} // namespace

SampleOverview makeSampleOverview (const LayerSample& sample) noexcept
{
    // Counted at the file's own rate, though the buffer is at the processor's.
    const auto wanted = juce::roundToInt ((float) sample.sourceSampleRate * overviewSeconds);
    // Needs at least one sample in the buffer, as the bounds would otherwise cross. A shorter
    // sample is used whole.
    const auto span = (size_t) std::clamp (wanted, 1, sample.buffer.getNumSamples());

    SampleOverview overview {};

    for (size_t bin = 0; bin < overview.size(); ++bin)
    {
        // Multiplying before dividing makes the bins meet without gaps: of 2400 samples, bin 0
        // takes 0 to 8 and bin 1 takes 9 to 17. Bins left empty by a very short span stay 0. Peaks
        // compare by magnitude but keep their sign.
        float peak = 0.0f;

        for (auto i = span * bin / overview.size(); i < span * (bin + 1) / overview.size(); ++i)
            if (const auto value = meanOfChannels (sample.buffer, (int) i); std::abs (value) > std::abs (peak))
                peak = value;

        overview[bin] = std::clamp (peak, -1.0f, 1.0f);
    }

    return overview;
}

} // namespace strikehold
