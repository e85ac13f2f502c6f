/*
 * Reads audio files whole into memory and writes 32-bit WAV files, throwing a Failure that names
 * the file when either goes wrong.
 */
#include "host/AudioFiles.h"

#include "processor/library/SampleReader.h"

namespace strikehold::host
{

Audio readAudio (const juce::File& file)
{
    if (! file.existsAsFile())
        throw Failure ("no such file: " + file.getFullPathName());

    constexpr double noConversion = 0.0;
    auto sample = readSample (file, noConversion);

    if (! sample)
        throw Failure ("cannot read as audio: " + file.getFullPathName());

    // The buffer was not resampled, so the file's own rate is the one that belongs with it.
    return { std::move (sample->buffer), sample->sourceSampleRate };
}

std::unique_ptr<juce::AudioFormatWriter> createWavWriter (const juce::File& file, double sampleRate, int numChannels)
{
    std::unique_ptr<juce::AudioFormatWriter> writer;

    // An output stream on an existing file starts at its end. Without going back and truncating,
    // the new audio would follow the old content.
    if (auto stream = file.create() ? file.createOutputStream() : nullptr;
        stream && stream->setPosition (0) && stream->truncate())
        writer.reset (juce::WavAudioFormat().createWriterFor (stream.release(), sampleRate, (unsigned int) numChannels,
                                                              32, {}, 0));

    if (writer == nullptr)
        throw Failure ("cannot write " + file.getFullPathName());

    return writer;
}

void writeWav (const juce::File& file, const Audio& audio)
{
    // The writer is destroyed on return, which completes the header and closes the file.
    const auto writer = createWavWriter (file, audio.sampleRate, audio.samples.getNumChannels());

    if (! writer->writeFromAudioSampleBuffer (audio.samples, 0, audio.samples.getNumSamples()))
        throw Failure ("cannot write " + file.getFullPathName());
}

} // namespace strikehold::host
