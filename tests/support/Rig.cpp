/*
 * Drives the processor as a host would: it chooses the buses, prepares, sets parameters, feeds
 * audio in blocks and saves or restores state. The rig is also the play head, so the processor
 * reads `playing` and `time` straight from it. Each processed block moves `time` on, even while
 * stopped.
 */
#include "tests/support/Rig.h"

namespace strikehold::test
{

Rig::Rig (double sampleRate, int numInputs)
{
    processor->setBusesLayout (
        { { juce::AudioChannelSet::canonicalChannelSet (numInputs) }, { juce::AudioChannelSet::stereo() } });
    processor->setPlayHead (this);
    prepare (sampleRate);
}

void Rig::prepare (double sampleRate)
{
    // prepareToPlay does not store these values itself, so they are set first for code that asks
    // the processor for them.
    processor->setRateAndBufferSizeDetails (sampleRate, 512);
    processor->prepareToPlay (sampleRate, 512);
}

void Rig::set (const char* id, float value)
{
    auto* parameter = processor->apvts.getParameter (id);
    // Hosts speak in 0 to 1, so the value is converted from the parameter's own range first.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void Rig::processBlock (Buffer& block)
{
    if (bypassedByHost)
        processor->processBlockBypassed (block, midi);
    else
        processor->processBlock (block, midi);

    time += block.getNumSamples();
}

Buffer Rig::play (const Buffer& input, int blockSize)
{
    // A host may leave anything in a channel that has no input.
    auto audio = constant (0.123f, input.getNumSamples(), std::max (input.getNumChannels(), 2));

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        audio.copyFrom (channel, 0, input, channel, 0, input.getNumSamples());

    // Each block points into `audio`, so the output replaces the input in place. The last block
    // may be shorter: 1000 samples in blocks of 512 make 512 and 488.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        Buffer block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                      std::min (blockSize, audio.getNumSamples() - start));
        processBlock (block);
    }

    // Keeps the first two channels and drops further inputs.
    audio.setSize (2, audio.getNumSamples(), true);
    return audio;
}

juce::MemoryBlock Rig::save()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

std::unique_ptr<juce::XmlElement> Rig::saveXml()
{
    const auto state = save();
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
}

void Rig::restore (const juce::MemoryBlock& state)
{
    processor->setStateInformation (state.getData(), (int) state.getSize());
}

void Rig::restore (const juce::XmlElement& state)
{
    restore (wrapStateText (state.toString().toStdString()));
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Rig::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    position.setTimeInSamples (time);
    return position;
}

// Follows the layout of JUCE's binary XML: four marker bytes, the length of the text, then the
// text. `getXmlFromBinary` can therefore read it back.
juce::MemoryBlock wrapStateText (std::string_view text)
{
    juce::MemoryOutputStream stream;
    stream << "VC2!";
    stream.writeInt ((int) text.size());

    // An empty view may hold a null pointer.
    if (! text.empty())
        stream.write (text.data(), text.size());

    return stream.getMemoryBlock();
}

} // namespace strikehold::test
