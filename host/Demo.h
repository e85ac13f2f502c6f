#pragma once

#include <juce_core/juce_core.h>

namespace strikehold::host
{

struct Material
{
    juce::File take;
    juce::Array<juce::File> samples;
};

/** Writes a few seconds of side stick and a five-layer snare kit into `folder`. `recordings` holds the drums, each as
    "<Drum>-Softest.wav" to "<Drum>-Hardest.wav". Throws a Failure.
*/
Material makeDemo (const juce::File& recordings, const juce::File& folder);

} // namespace strikehold::host
