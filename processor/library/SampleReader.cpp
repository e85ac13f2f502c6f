/*
 * Turns an audio file into a float buffer at the wanted rate. readSample() loads the content into
 * memory and decodeSample() has it vetted for its format; the JUCE decoder then sees only the
 * bytes that vetting returns. readAll() decodes them and resampleBuffer() converts the rate if
 * needed. Sizes are checked before each large allocation, first for the file and then for the
 * decoded audio.
 */
#include "processor/library/SampleReader.h"

#include "processor/library/vetting/Vetting.h"

namespace strikehold
{
namespace
{

using vetting::largestSampleBytes;

// A file at 44100.3 Hz is played as it is at 44100 Hz.
constexpr double ignoredRateDifference = 0.5; // Hz

std::optional<vetting::VettedFile> vet (vetting::Bytes content, juce::AudioFormat& format)
{
    const auto extensions = format.getFileExtensions();

    if (extensions.contains (".wav"))
        return vetting::vetWav (content);

    if (extensions.contains (".aiff"))
        return vetting::vetAiff (content);

    if (extensions.contains (".flac"))
        return vetting::vetFlac (content);

    if (extensions.contains (".ogg"))
        return vetting::vetOgg (content);

    // Compared as a whole list, because a system decoder may offer .mp3 among other extensions,
    // and is meant to fall through.
    if (extensions == juce::StringArray (".mp3"))
        return vetting::vetMp3 (content);

    // What is left are the system's own decoders, which look after themselves.
    return vetting::VettedFile { { content.data(), content.size() } };
}

// Worked out in double, where huge lengths cannot wrap around. A stereo minute at 48 kHz takes
// 2880000 * 2 * 4 = 23040000 bytes.
bool fitsInMemory (double length, unsigned int numChannels) noexcept
{
    return length * numChannels * sizeof (float) <= largestSampleBytes;
}

// At least one frame, so that even a tiny sample does not vanish when its rate is lowered.
double resampledLength (double length, double ratio) noexcept
{
    return std::max (std::round (length * ratio), 1.0);
}

} // namespace

std::optional<LayerSample> readSample (const juce::File& file, double targetRate)
{
    // Pipes and devices, which could block for ever, have a size of 0.
    const auto size = file.existsAsFile() ? file.getSize() : 0;

    if (size <= 0 || size > largestSampleBytes)
        return {};

    try
    {
        juce::FileInputStream stream (file);

        if (stream.failedToOpen())
            return {};

        const auto content = std::make_unique_for_overwrite<char[]> ((size_t) size);
        // A failed read returns a negative number, which becomes 0. Only the bytes that were read
        // are passed on, since the rest of the array is uninitialised.
        const auto sizeRead = (size_t) std::max (stream.read (content.get(), (int) size), 0);
        auto sample = decodeSample ({ content.get(), sizeRead }, file.getFileExtension(), targetRate);

        // decodeSample() knows only the content and leaves the file blank.
        if (sample)
            sample->file = file;

        return sample;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

std::optional<LayerSample> decodeSample (std::string_view content, const juce::String& extension, double targetRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    auto* format = formats.findFormatForFileExtension (extension);
    const auto vetted = format != nullptr ? vet (content, *format) : std::nullopt;

    if (! vetted)
        return {};

    // The stream refers to the vetted bytes without copying them, so `vetted` must outlive the
    // reader; being declared earlier, it is destroyed later. The reader owns the stream, and
    // `true` has JUCE delete it if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        format->createReaderFor (new juce::MemoryInputStream (vetted->bytes, false), true));

    if (reader == nullptr || reader->numChannels < 1 || reader->sampleRate <= 0.0)
        return {};

    // The header's claim is kept within the bounds that vetting found. A target rate of 0 or less
    // keeps the file's own rate.
    const auto length = (double) std::clamp (reader->lengthInSamples, vetted->leastFrames, vetted->mostFrames);
    const auto convert = targetRate > 0.0 && std::abs (reader->sampleRate - targetRate) > ignoredRateDifference;
    const auto finalLength = convert ? resampledLength (length, targetRate / reader->sampleRate) : length;

    // The longer of the two lengths counts, as the decoded and the converted buffer each need
    // room. One second at 44.1 kHz is checked as 96000 frames if it goes to 96 kHz.
    if (length < 1.0 || ! fitsInMemory (std::max (length, finalLength), reader->numChannels))
        return {};

    auto buffer = readAll (*reader, (int) length);

    if (convert)
        buffer = resampleBuffer (buffer, reader->sampleRate, targetRate);

    // Stores the file's own rate, not that of the buffer; makeSampleOverview() depends on it.
    return LayerSample { std::move (buffer), reader->sampleRate, {} };
}

juce::AudioBuffer<float> readAll (juce::AudioFormatReader& reader, int length)
{
    constexpr auto integerScale = 1.0f / (float) std::numeric_limits<int>::max();

    juce::AudioBuffer<float> buffer ((int) reader.numChannels, length);
    // Whatever the reader does not fill must already be silent.
    buffer.clear();

    // A decoder that gives up half-way leaves silence in the rest, which is still worth playing. But JUCE then
    // returns before it has turned a reader's integers into floats.
    const auto complete = reader.read (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), 0, length);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        // The integers lie in the float buffer's own memory and are converted in place. After a
        // complete read that has been done already, and a second pass would garble the samples.
        if (! complete && ! reader.usesFloatingPointData)
            juce::FloatVectorOperations::convertFixedToFloat (samples, reinterpret_cast<const int*> (samples),
                                                              integerScale, length);

        std::transform (samples, samples + length, samples, sanitiseSample);
    }

    return buffer;
}

juce::AudioBuffer<float> resampleBuffer (const juce::AudioBuffer<float>& source, double sourceRate, double targetRate)
{
    if (sourceRate <= 0.0 || targetRate <= 0.0)
        return source;

    const auto ratio = targetRate / sourceRate;
    const auto last = source.getNumSamples() - 1;
    juce::AudioBuffer<float> result (source.getNumChannels(), (int) resampledLength (source.getNumSamples(), ratio));

    for (int channel = 0; channel < result.getNumChannels(); ++channel)
    {
        const auto* input = source.getReadPointer (channel);
        auto* output = result.getWritePointer (channel);

        // Raising 0, 1 to twice the rate reads positions 0, 0.5, 1 and 1.5 and gives 0, 0.5, 1, 1:
        // past the last sample its value is held. Each position comes from `i` directly, so no
        // rounding error builds up.
        for (int i = 0; i < result.getNumSamples(); ++i)
        {
            const auto position = i / ratio;
            const auto before = std::min ((int) position, last);
            const auto after = std::min (before + 1, last);
            output[i] = input[before] + (input[after] - input[before]) * (float) (position - before);
        }
    }

    return result;
}

} // namespace strikehold
