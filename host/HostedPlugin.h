#pragma once

#include "host/AudioFiles.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace strikehold::host
{

/** A built .vst3, loaded and driven through the VST3 interfaces alone, as a DAW would. */
class HostedPlugin final : private juce::AudioPlayHead
{
public:
    /** Throws a Failure. */
    explicit HostedPlugin (const juce::File& bundle);

    juce::AudioPluginInstance& getInstance() noexcept { return *instance; }

    /** The plug-in's own part of the saved state. */
    std::unique_ptr<juce::XmlElement> getState();
    void setState (const juce::XmlElement& state);

    /** Hands over the files in the state, as reopening a project would. */
    void loadSamples (const juce::Array<juce::File>& files);
    juce::StringArray getLoadedPaths();

    /** Makes the plug-in ready for a take, with a mono or a stereo input, and rewinds the transport. */
    void prepare (const Audio& take, int blockSize);

    /** Fills a stereo block with the plug-in's answer to the take, which is followed by silence or repeats. */
    void playNextBlock (const Audio& take, juce::AudioBuffer<float>& block, bool loop);

    /** Plays a whole take. The result is stereo, as long as the take, and lined up with it. */
    Audio render (const Audio& take, int blockSize);

private:
    juce::Optional<PositionInfo> getPosition() const override;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer noMidi;
    juce::int64 timeInSamples = 0;
};

} // namespace strikehold::host
