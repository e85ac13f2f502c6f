/*
 * Measures how loud samples are and sorts them into layers, each with levels relative to the
 * loudest. buildLayers() either ranks samples by velocity number, with several variants to a
 * layer, or gives each its own layer by loudness. Both ways, like relevelLayers() for a set
 * arranged by hand, first put raw RMS values into sampleLevels and then run deriveLevelsFromRms(),
 * which overwrites them with relative ones. It must therefore run once on fresh RMS values, never
 * on its own results.
 */
#include "processor/library/Layering.h"

#include "processor/library/SampleNames.h"

#include <numeric>
#include <span>

namespace strikehold
{
namespace
{

// Below this a sample counts as silent, and two that differ by no more count as equally loud.
constexpr float negligibleRms = 1.0e-6f;

// `Sum` sets the precision of the running total only; each square is still worked out in float.
template <typename Sum>
float rootMeanSquare (const juce::AudioBuffer<float>& buffer) noexcept
{
    Sum sum = 0;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (const auto sample : std::span (buffer.getReadPointer (channel), (size_t) buffer.getNumSamples()))
            sum += sample * sample;

    // Widened before the multiplication, since channels times samples may not fit an int. An empty
    // buffer gives 0 instead of dividing by zero.
    const auto count = (juce::int64) buffer.getNumChannels() * buffer.getNumSamples();
    return count > 0 ? std::sqrt ((float) (sum / (Sum) count)) : 0.0f;
}

// RMS values of 0.1, 0.2 and 0.4 become 0.25, 0.5 and 1. If even the loudest is silent, all become
// 1, which avoids dividing by next to nothing.
std::vector<float> relativeToLoudest (std::vector<float> levels)
{
    const auto loudest = levels.empty() ? 0.0f : std::ranges::max (levels);

    for (auto& level : levels)
        level = loudest > negligibleRms ? level / loudest : 1.0f;

    return levels;
}

/** Takes each layer's sampleLevels as its samples' RMS, and turns them into all the levels of the set. */
void deriveLevelsFromRms (LayerSet& set)
{
    std::vector<float> means;
    // Starts at 1, so a set whose layers are all empty still reports one variant.
    set.maxVariants = 1;

    for (auto& layer : set.layers)
    {
        const auto count = layer.samples.size();
        const auto sum = std::accumulate (layer.sampleLevels.begin(), layer.sampleLevels.end(), 0.0f);

        // An empty layer adds a 0 to keep `means` in step with the layers. The mean has to be
        // taken before the next line replaces the raw values.
        means.push_back (count > 0 ? sum / (float) count : 0.0f);
        layer.sampleLevels = relativeToLoudest (std::move (layer.sampleLevels));
        set.maxVariants = std::max (set.maxVariants, (int) count);
    }

    set.layerLevels = relativeToLoudest (std::move (means));

    // In a silent set relativeToLoudest() gives 1 to empty layers too, so those are put back to 0
    // here.
    for (size_t i = 0; i < set.layers.size(); ++i)
        set.layers[i].level = set.layerLevels[i] = set.layers[i].samples.empty() ? 0.0f : set.layerLevels[i];
}

// Adds to both lists at once, because sampleLevels[i] belongs to samples[i].
void place (LoadedSample& loaded, Layer& layer)
{
    layer.samples.push_back (std::move (loaded.sample));
    layer.sampleLevels.push_back (loaded.rms);
}

/** By round-robin number, then loudness, then name.
    "Equally loud" is not transitive, so no single comparison can sort by this. Loudness is sorted exactly, and
    then every chain of equally loud neighbours by name.
*/
void sortVariants (std::vector<LoadedSample>& samples)
{
    // True where a chain ends: the number changes, or the next sample is audibly louder. It relies
    // on the sort below, which puts the louder of two neighbours second.
    const auto staysAhead = [] (const LoadedSample& a, const LoadedSample& b)
    { return a.roundRobinNumber != b.roundRobinNumber || b.rms - a.rms > negligibleRms; };

    std::ranges::stable_sort (samples, {},
                              [] (const LoadedSample& s) { return std::pair (s.roundRobinNumber, s.rms); });

    for (auto first = samples.begin(); first != samples.end();)
    {
        // adjacent_find() stops at the last member of the chain, hence the step past it. With RMS
        // 0.1, 0.1, 0.3 it finds the second sample, and `last` points to the third.
        const auto last = std::ranges::next (std::adjacent_find (first, samples.end(), staysAhead), 1, samples.end());
        std::ranges::stable_sort (first, last, std::less(),
                                  [] (const LoadedSample& s) { return s.sample.file.getFileName(); });
        first = last;
    }
}

LayerSet layerByLoudness (std::vector<LoadedSample>& samples)
{
    std::ranges::stable_sort (samples, {}, &LoadedSample::rms);

    LayerSet set;
    set.layers.resize (std::min (samples.size(), (size_t) maxLayers));

    for (size_t i = 0; i < set.layers.size(); ++i)
        place (samples[i], set.layers[i]);

    deriveLevelsFromRms (set);

    // Alone in its layer, each sample has a relative level of 1, so it takes its layer's level
    // within the set instead.
    for (auto& layer : set.layers)
        layer.sampleLevels = { layer.level };

    return set;
}

// Ranks beyond the number of layers are spread evenly, and neighbours share. If maxLayers were 4,
// rank 2 of 7 would go to layer 1 (3 * 2/6) and rank 6 to layer 3.
size_t layerForRank (size_t rank, size_t numRanks) noexcept
{
    if (numRanks <= maxLayers)
        return rank;

    return (size_t) juce::roundToInt ((float) (maxLayers - 1) * ((float) rank / (float) (numRanks - 1)));
}

LayerSet layerByVelocityNumber (std::vector<LoadedSample>& samples)
{
    // Sorted and without duplicates, so a number's index is its rank. Gaps leave no empty layers:
    // 10, 40 and 127 become ranks 0, 1 and 2.
    juce::SortedSet<int> numbers;

    for (const auto& loaded : samples)
        numbers.add (loaded.velocityNumber);

    std::vector<std::vector<LoadedSample>> groups ((size_t) std::min (numbers.size(), maxLayers));

    for (auto& loaded : samples)
    {
        const auto layer = layerForRank ((size_t) numbers.indexOf (loaded.velocityNumber), (size_t) numbers.size());
        groups[layer].push_back (std::move (loaded));
    }

    LayerSet set;

    for (auto& group : groups)
    {
        auto& layer = set.layers.emplace_back();
        sortVariants (group);

        for (auto& loaded : group)
            place (loaded, layer);
    }

    deriveLevelsFromRms (set);
    return set;
}

} // namespace

LoadedSample LoadedSample::measure (LayerSample sample)
{
    // Summed in single precision, unlike computeRms(), so levels after a move can differ in the last bits.
    const auto rms = rootMeanSquare<float> (sample.buffer);
    // Copied first, because the braces below are evaluated in order and `sample` has been moved
    // from by the time the names are parsed.
    const auto file = sample.file;
    return { std::move (sample), rms, getVelocityNumber (file), getRoundRobinNumber (file) };
}

LayerSet buildLayers (std::vector<LoadedSample> samples)
{
    // One sample without a velocity number is enough to send the whole kit to the sort by
    // loudness.
    const auto allNumbered =
        std::ranges::all_of (samples, [] (const LoadedSample& s) { return s.velocityNumber >= 0; });
    return allNumbered ? layerByVelocityNumber (samples) : layerByLoudness (samples);
}

void relevelLayers (LayerSet& set)
{
    for (auto& layer : set.layers)
    {
        // Measured anew from the audio, as the old levels are relative and may belong to samples
        // that have since changed layers.
        layer.sampleLevels.clear();

        for (const auto& sample : layer.samples)
            layer.sampleLevels.push_back (computeRms (sample.buffer));
    }

    deriveLevelsFromRms (set);
}

float computeRms (const juce::AudioBuffer<float>& buffer) noexcept
{
    return rootMeanSquare<double> (buffer);
}

} // namespace strikehold
