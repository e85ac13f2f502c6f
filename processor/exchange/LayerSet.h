#pragma once

#include "processor/exchange/Limits.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace strikehold
{

struct LayerSample
{
    juce::AudioBuffer<float> buffer; // at the processor's rate; at least one channel and one sample
    double sourceSampleRate = defaultSampleRate;
    juce::File file;
};

struct Layer
{
    std::vector<LayerSample> samples; // the round-robin variants; none once the last has been moved away
    std::vector<float> sampleLevels;  // 0..1, one per sample
    float level = 0.0f;
};

/** The loaded kit. Never changed once it is published, so any thread may read it. */
struct LayerSet
{
    int getNumLayers() const noexcept { return (int) layers.size(); }
    int getNumVariants (int layer) const noexcept { return (int) layers[(size_t) layer].samples.size(); }

    /** The nearest layer that holds samples, the softer on a tie; -1 if there is none. */
    int findNearestNonEmptyLayer (int wanted) const noexcept
    {
        for (int distance = 0; distance < getNumLayers(); ++distance)
            for (const auto layer : { wanted - distance, wanted + distance })
                if (layer >= 0 && layer < getNumLayers() && getNumVariants (layer) > 0)
                    return layer;

        return -1;
    }

    std::vector<Layer> layers;      // softest first; 1..maxLayers of them
    std::vector<float> layerLevels; // 0..1, one per layer; the loudest has 1
    int maxVariants = 1;
};

} // namespace strikehold
