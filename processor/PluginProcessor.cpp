/*
 * Connects the host's calls to the parameters, the sample library and the engine. Both process
 * calls end in one function, which hands the engine the buffer, a fresh set of parameter values
 * and the host's transport. Saving and restoring cover the parameters and the library together.
 */
#include "processor/PluginProcessor.h"

#include "processor/PluginState.h"

NewProjectAudioProcessor::NewProjectAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::mono())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      apvts (*this, nullptr, "PARAMETERS", strikehold::createParameterLayout())
{}

bool NewProjectAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // The output has to be stereo, while the main input may have any number of channels but none.
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo() && layout.getMainInputChannels() > 0;
}

void NewProjectAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // A rate that is zero, negative, infinite or NaN is replaced before anything is derived from
    // it.
    const auto rate = std::isfinite (sampleRate) && sampleRate > 0.0 ? sampleRate : strikehold::defaultSampleRate;

    currentSampleRate = rate;
    engine.prepare (rate);
    // Asked only after the engine has been given the new rate.
    setLatencySamples (engine.getLookaheadSamples());
    library.setSampleRate (rate);
}

void NewProjectAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    process (buffer, parameters.read());
}

void NewProjectAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    auto values = parameters.read();
    // Changes only this block's copy: the engine still runs, and the user's bypass parameter stays
    // as it was.
    values.bypass = 1.0f;
    process (buffer, values);
}

void NewProjectAudioProcessor::process (juce::AudioBuffer<float>& buffer,
                                        const strikehold::ParameterValues& values) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    // The input count goes along because JUCE's buffer has room for the larger of inputs and
    // outputs: with a mono input, its second channel carries no input.
    engine.process (buffer, getTotalNumInputChannels(), values, getTransport());
}

strikehold::Transport NewProjectAudioProcessor::getTransport() const noexcept
{
    const auto* host = getPlayHead();
    const auto position = host != nullptr ? host->getPosition() : juce::nullopt;

    // Without a play head or a position, the engine gets a default Transport. A host that gives a
    // position but no sample time still passes on whether it plays.
    if (! position)
        return {};

    const auto time = position->getTimeInSamples();
    return { position->getIsPlaying(), time ? std::optional<std::int64_t> (*time) : std::nullopt };
}

void NewProjectAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    strikehold::saveState (apvts, library, destination);
}

void NewProjectAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    strikehold::restoreState (apvts, library, data, sizeInBytes);
}

int NewProjectAudioProcessor::popScopeFrames (ScopeFrame* destination, int maximum) noexcept
{
    return exchange.scopeRing.popScopeFrames (destination, maximum);
}

void NewProjectAudioProcessor::getMeterLevels (float& input, float& output) const noexcept
{
    constexpr float highestReading = 1.5f;

    // The cap applies only to the reading: a peak of 2.0 is returned as 1.5, and the stored value
    // stays.
    input = std::min (exchange.inputPeak.load (std::memory_order_relaxed), highestReading);
    output = std::min (exchange.outputPeak.load (std::memory_order_relaxed), highestReading);
}
