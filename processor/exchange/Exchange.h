#pragma once

#include "processor/exchange/LayerSet.h"
#include "processor/exchange/Published.h"
#include "processor/exchange/Requests.h"
#include "processor/exchange/ScopeRing.h"

namespace strikehold
{

/** Everything that passes between the audio thread and the others, apart from the parameters. */
struct Exchange
{
    // To the audio thread.
    Published<LayerSet> layerSet;
    Published<juce::AudioBuffer<float>> previewBuffer;
    Requests requests;

    // From the audio thread.
    ScopeRing scopeRing;
    std::atomic<float> inputPeak { 0.0f }, outputPeak { 0.0f }; // of the last block
};

} // namespace strikehold
