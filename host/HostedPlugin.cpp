/*
 * Loads a VST3 bundle, edits its saved state to hand it samples, and plays a take through it block
 * by block. The object is also the plug-in's play head, so the position that the plug-in sees is
 * the counter that playback advances. A take needs prepare first, which rewinds that counter;
 * render does this itself.
 */
#include "host/HostedPlugin.h"

namespace strikehold::host
{

constexpr auto fileListProperty = "selectedSampleFiles";

// JUCE's hosting code keeps what a plug-in saved, in base 64, in an element of this name.
constexpr auto componentState = "IComponent";

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    // Only the first plug-in in the bundle is used. The rate and block size are placeholders until
    // prepare sets the real ones.
    if (! found.isEmpty())
        instance = format.createInstanceFromDescription (*found.getFirst(), 44100.0, 512);

    if (instance == nullptr)
        throw Failure ("cannot load the plug-in " + bundle.getFullPathName());

    instance->setPlayHead (this);
}

std::unique_ptr<juce::XmlElement> HostedPlugin::getState()
{
    const auto unwrap = [] (const juce::MemoryBlock& data)
    {
        if (auto xml = juce::AudioProcessor::getXmlFromBinary (data.getData(), (int) data.getSize()))
            return xml;

        throw Failure ("the plug-in saved no state");
    };

    // The state is XML within XML: the outer document holds the inner one as base 64 text. Either
    // layer that fails to parse ends in the Failure above.
    juce::MemoryBlock outer, inner;
    instance->getStateInformation (outer);
    inner.fromBase64Encoding (unwrap (outer)->getChildElementAllSubText (componentState, {}));
    return unwrap (inner);
}

void HostedPlugin::setState (const juce::XmlElement& state)
{
    juce::MemoryBlock inner, outer;
    juce::AudioProcessor::copyXmlToBinary (state, inner);

    juce::XmlElement wrapper ("VST3PluginState");
    wrapper.createNewChildElement (componentState)->addTextElement (inner.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary (wrapper, outer);
    instance->setStateInformation (outer.getData(), (int) outer.getSize());
}

void HostedPlugin::loadSamples (const juce::Array<juce::File>& files)
{
    juce::StringArray paths;

    for (const auto& file : files)
        paths.add (file.getFullPathName());

    // The whole state is read, changed in one attribute and written back, so the plug-in's other
    // settings survive.
    const auto state = getState();
    state->setAttribute (fileListProperty, paths.joinIntoString ("\n"));
    setState (*state);
}

juce::StringArray HostedPlugin::getLoadedPaths()
{
    return juce::StringArray::fromLines (getState()->getStringAttribute (fileListProperty));
}

void HostedPlugin::prepare (const Audio& take, int blockSize)
{
    const auto input =
        take.samples.getNumChannels() > 1 ? juce::AudioChannelSet::stereo() : juce::AudioChannelSet::mono();

    // A VST3 plug-in may change its bus layout only while it is inactive.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { input }, { juce::AudioChannelSet::stereo() } }))
        throw Failure ("the plug-in refuses a " + input.getDescription() + " input");

    instance->prepareToPlay (take.sampleRate, blockSize);
    timeInSamples = 0;
}

void HostedPlugin::playNextBlock (const Audio& take, juce::AudioBuffer<float>& block, bool loop)
{
    const auto takeLength = take.samples.getNumSamples();

    // The take restarts only at a block's start. With 1000 samples and blocks of 512, the second
    // block holds 488 samples and 24 of silence, then the time goes from 1024 back to 0.
    if (loop && timeInSamples >= takeLength)
        timeInSamples = 0;

    block.clear();

    if (const auto count = std::min<juce::int64> (block.getNumSamples(), takeLength - timeInSamples); count > 0)
        for (int channel = 0; channel < instance->getTotalNumInputChannels(); ++channel)
            block.copyFrom (channel, 0, take.samples, channel, (int) timeInSamples, (int) count);

    instance->processBlock (block, noMidi);
    // Advanced only after the call, so that getPosition gives the time of the block's first sample
    // during it.
    timeInSamples += block.getNumSamples();
}

Audio HostedPlugin::render (const Audio& take, int blockSize)
{
    prepare (take, blockSize);

    // The latency is read after prepare, because a plug-in may set it there. A take of 1000
    // samples with a latency of 64 is played as 1064, and the first 64 are dropped below.
    const auto length = take.samples.getNumSamples(), latency = instance->getLatencySamples();
    juce::AudioBuffer<float> late (2, length + latency);

    for (int start = 0; start < late.getNumSamples(); start += blockSize)
    {
        // Refers to a stretch of the long buffer instead of owning memory, so the output lands in
        // place. The last block may be shorter.
        juce::AudioBuffer<float> block (late.getArrayOfWritePointers(), 2, start,
                                        std::min (blockSize, late.getNumSamples() - start));
        playNextBlock (take, block, false);
    }

    Audio result { { 2, length }, take.sampleRate };

    for (int channel = 0; channel < 2; ++channel)
        result.samples.copyFrom (channel, 0, late, channel, latency, length);

    return result;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedPlugin::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (true);
    position.setTimeInSamples (timeInSamples);
    return position;
}

} // namespace strikehold::host
