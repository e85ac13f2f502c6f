#pragma once

#include "processor/PluginProcessor.h"
#include "tests/support/Signals.h"

namespace strikehold::test
{

/** The real processor under a transport. It starts out prepared, stopped and without samples. */
class Rig : private juce::AudioPlayHead
{
public:
    explicit Rig (double sampleRate = rate, int numInputs = 1);

    void prepare (double sampleRate);

    /** In the parameter's own units. */
    void set (const char* id, float value);
    float get (const char* id) const { return *processor->apvts.getRawParameterValue (id); }

    /** Processes in place, and moves the transport on. */
    void processBlock (Buffer& block);

    /** Returns the stereo output for as long as the input lasts. */
    Buffer play (const Buffer& input, int blockSize = 512);

    juce::MemoryBlock save();
    std::unique_ptr<juce::XmlElement> saveXml();
    void restore (const juce::MemoryBlock& state);
    void restore (const juce::XmlElement& state);

    NewProjectAudioProcessor* operator->() const noexcept { return processor.get(); }

    const std::unique_ptr<NewProjectAudioProcessor> processor = std::make_unique<NewProjectAudioProcessor>();
    bool playing = false, bypassedByHost = false;
    juce::int64 time = 0;

private:
    juce::Optional<PositionInfo> getPosition() const override;

    juce::MidiBuffer midi;
};

/** Wraps any text as a state, whether it is XML or not. */
juce::MemoryBlock wrapStateText (std::string_view text);

} // namespace strikehold::test
