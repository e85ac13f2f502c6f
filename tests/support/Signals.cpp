/*
 * Generates test signals, measures and compares buffers, and writes them as audio files into a
 * temporary folder. Everything generated is repeatable, because noise comes from a seeded
 * generator; only the folder's name is random. The probe kit and `readProbeHits` are a pair: one
 * hides a sample's layer and variant in the right channel, and the other recovers them from the
 * processor's output, so both must use the same constants.
 */
#include "tests/support/Signals.h"

#include <random>

namespace strikehold::test
{
namespace
{

constexpr float probeUnit = 1.0f / 16384.0f;
// Variants must stay below this, or they run into the next layer: variant 16 of layer 0 would read
// as variant 0 of layer 1.
constexpr int probeVariants = 16;

/** -1..1, the same with every standard library. */
float nextNoise (std::mt19937& random)
{
    // The standard fixes the generator's sequence but not that of its distributions, hence the
    // arithmetic by hand. The 24 bits kept fit a float exactly and give -1 up to just below 1.
    return (float) (random() >> 8) / (float) (1 << 23) - 1.0f;
}

} // namespace

Buffer silence (int length, int numChannels)
{
    return constant (0.0f, length, numChannels);
}

Buffer constant (float value, int length, int numChannels)
{
    Buffer buffer (numChannels, length);

    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (buffer.getWritePointer (channel), length, value);

    return buffer;
}

Buffer sine (double hertz, float amplitude, int length, double sampleRate)
{
    Buffer buffer (1, length);

    for (int i = 0; i < length; ++i)
        buffer.setSample (0, i,
                          amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * hertz * i / sampleRate));

    return buffer;
}

Buffer noise (float amplitude, int length, int numChannels, int seed)
{
    Buffer buffer (numChannels, length);
    std::mt19937 random ((unsigned int) seed);

    // The channels draw from one generator in turn, so the first channel equals mono noise of the
    // same seed and length.
    for (int channel = 0; channel < numChannels; ++channel)
        std::generate_n (buffer.getWritePointer (channel), length, [&] { return amplitude * nextNoise (random); });

    return buffer;
}

Buffer strokes (const std::vector<Stroke>& list, int length)
{
    auto buffer = silence (length);

    // At i = 0 the factor is exactly 1, which gives the peak. 960 samples are 20 ms at 48 kHz.
    // Strokes that overlap add up, and one near the end is cut short.
    for (const auto& [position, peak] : list)
        for (int i = 0; i < std::min (960, length - position); ++i)
            buffer.addSample (0, position + i, peak * (float) (std::exp (-i / 100.0) * std::cos (i * 0.2)));

    return buffer;
}

Buffer groove (double seconds, double sampleRate, int numChannels)
{
    // The gaps add up to 2.491 s and then repeat.
    constexpr std::array gapsInMs { 250, 125, 125, 31, 250, 60, 60, 27, 33, 375, 90, 500, 45, 125, 20, 250, 125 };

    auto buffer = noise (0.004f, (int) (seconds * sampleRate), numChannels);
    std::mt19937 random (7);
    size_t count = 0;

    for (auto time = 0.1; time < seconds; time += gapsInMs[count++ % gapsInMs.size()] / 1000.0)
    {
        const auto start = (int) (time * sampleRate);
        const auto peak = 0.5f + 0.44f * nextNoise (random);
        // Every third stroke rings longer, starting with the first. As 17 gaps are no multiple of
        // 3, the long strokes fall on different gaps in the next round.
        const auto decaySeconds = count % 3 == 0 ? 0.03 : 0.006;

        for (int i = 0; i < std::min ((int) (0.25 * sampleRate), buffer.getNumSamples() - start); ++i)
        {
            const auto t = i / sampleRate;
            // A rise of 0.4 ms, about 19 samples at 48 kHz, and then an exponential decay.
            const auto envelope = std::min (t / 0.0004, 1.0) * std::exp (-t / decaySeconds);

            // The channels share the tone, but each draws its own noise.
            for (int channel = 0; channel < numChannels; ++channel)
                buffer.addSample (channel, start + i,
                                  peak * (float) (envelope * (0.7 * std::sin (1200.0 * t) + 0.4 * nextNoise (random))));
        }
    }

    return buffer;
}

std::vector<Stroke> findImpulses (const Buffer& buffer, int channel)
{
    std::vector<Stroke> found;

    // Compares exactly, so even the faintest remainder counts as an impulse.
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        if (! juce::exactlyEqual (buffer.getSample (channel, i), 0.0f))
            found.push_back ({ i, buffer.getSample (channel, i) });

    return found;
}

float largestDifference (const Buffer& a, const Buffer& b)
{
    constexpr auto incomparable = std::numeric_limits<float>::infinity();

    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return incomparable;

    float largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            // A NaN would get lost in std::max, so it becomes infinity, which no later difference
            // can lower.
            largest = std::isnan (difference) ? incomparable : std::max (largest, difference);
        }
    }

    return largest;
}

// The range must lie within the buffer.
Buffer section (const Buffer& buffer, int start, int length)
{
    Buffer result (buffer.getNumChannels(), length);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        result.copyFrom (channel, 0, buffer, channel, start, length);

    return result;
}

// The extension must belong to a basic format that JUCE can write. A bit depth which that format
// lacks is replaced by the last one it offers, so the default of 32 suits every format.
std::string encode (const Buffer& audio, const juce::String& extension, double sampleRate, int bits)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    auto* format = formats.findFormatForFileExtension (extension);
    const auto depths = format->getPossibleBitDepths();
    const auto quality = format->getQualityOptions().size() / 2;
    juce::MemoryBlock block;

    // The writer owns the stream and is destroyed at the end of this statement. That completes the
    // header and the block, which is why the block is read only afterwards.
    std::unique_ptr<juce::AudioFormatWriter> (
        format->createWriterFor (new juce::MemoryOutputStream (block, false), sampleRate,
                                 (unsigned int) audio.getNumChannels(),
                                 depths.contains (bits) ? bits : depths.getLast(), {}, quality))
        ->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());

    return { block.begin(), block.end() };
}

//==============================================================================
TempFolder::TempFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("strikehold-" + juce::String::toHexString (std::random_device()())))
{
    folder.createDirectory();
}

TempFolder::~TempFolder()
{
    folder.deleteRecursively();
}

juce::File TempFolder::write (const juce::String& path, std::string_view content) const
{
    const auto file = *this / path;
    // A FileOutputStream appends to an existing file, so the old one has to go. Creating the file
    // also makes missing parent folders, and leaves a file even when the content is empty.
    file.deleteFile();
    file.create();

    if (! content.empty())
        juce::FileOutputStream (file).write (content.data(), content.size());

    return file;
}

juce::File TempFolder::write (const juce::String& path, const Buffer& audio, double sampleRate, int bits) const
{
    return write (path, encode (audio, (*this / path).getFileExtension(), sampleRate, bits));
}

juce::Array<juce::File> TempFolder::writeKit (int layers, int variants, const std::function<Buffer (int, int)>& sample,
                                              double sampleRate) const
{
    juce::Array<juce::File> files;

    // Files are listed layer by layer: with 3 variants, layer 1 variant 2 is at index 5.
    for (int layer = 0; layer < layers; ++layer)
        for (int variant = 0; variant < variants; ++variant)
            files.add (write ("vel" + juce::String (layer) + "_rr" + juce::String (variant) + ".wav",
                              sample (layer, variant), sampleRate));

    return files;
}

juce::Array<juce::File> writeProbeKit (const TempFolder& folder, int layers, int variants, double sampleRate)
{
    const auto probe = [] (int layer, int variant)
    {
        // The left channel stays 1, so the output there is the gain itself. Layer 2 variant 3 has
        // the code 2 * 16 + 3 = 35, and its right channel holds 35 / 16384.
        auto sample = constant (1.0f, 1, 2);
        sample.setSample (1, 0, (float) (layer * probeVariants + variant) * probeUnit);
        return sample;
    };

    return folder.writeKit (layers, variants, probe, sampleRate);
}

std::vector<PlayedHit> readProbeHits (const Buffer& output)
{
    std::vector<PlayedHit> hits;

    for (const auto& [position, gain] : findImpulses (output))
    {
        // Dividing by the gain leaves the code, and rounding removes small float errors. At a gain
        // of 0.5 the right channel holds 17.5 / 16384, which gives 35 again: layer 2, variant 3.
        // The gain is never 0 here, as silent frames are not listed. Two voices on the same frame
        // would merge into one hit.
        const auto code = juce::roundToInt (output.getSample (1, position) / gain / probeUnit);
        hits.push_back ({ position, code / probeVariants, code % probeVariants, gain });
    }

    return hits;
}

} // namespace strikehold::test
