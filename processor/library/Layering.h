#pragma once

#include "processor/exchange/LayerSet.h"

// How samples become layers. Never on the audio thread.

namespace strikehold
{

/** A sample with what is needed to find its place. */
struct LoadedSample
{
    static LoadedSample measure (LayerSample sample);

    LayerSample sample;
    float rms = 0.0f;
    int velocityNumber = -1, roundRobinNumber = 0;
};

/** Sorts at least one sample into layers: by the velocity numbers in their names if all have one,
    otherwise by loudness, one to a layer.
*/
LayerSet buildLayers (std::vector<LoadedSample> samples);

/** Works out the levels and maxVariants of a set that was arranged by hand. */
void relevelLayers (LayerSet& set);

float computeRms (const juce::AudioBuffer<float>& buffer) noexcept;

} // namespace strikehold
