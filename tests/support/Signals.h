#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <vector>

namespace strikehold::test
{

using Buffer = juce::AudioBuffer<float>;

constexpr double rate = 48000.0;
constexpr int lookahead = 480;

Buffer silence (int length, int numChannels = 1);
Buffer constant (float value, int length, int numChannels = 1);
Buffer sine (double hertz, float amplitude, int length, double sampleRate = rate);

/** The same for the same seed; each channel differs. */
Buffer noise (float amplitude, int length, int numChannels = 1, int seed = 1);

struct Stroke
{
    int position;
    float peak;
};

/** A dry drum: each stroke jumps to exactly its peak, and is gone within 20 ms. */
Buffer strokes (const std::vector<Stroke>& list, int length);

/** A drummer: accents, ghost notes, flams and rolls on a drum that rings, over some bleed. */
Buffer groove (double seconds, double sampleRate = rate, int numChannels = 1);

/** Where a channel is not silent, and its value there. */
std::vector<Stroke> findImpulses (const Buffer& buffer, int channel = 0);

/** Infinite if the buffers differ in shape or either holds a NaN. */
float largestDifference (const Buffer& a, const Buffer& b);

Buffer section (const Buffer& buffer, int start, int length);

/** Encodes in the format that `extension` names. */
std::string encode (const Buffer& audio, const juce::String& extension, double sampleRate = rate, int bits = 32);

/** A folder that is gone when this is. */
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    juce::File operator/ (const juce::String& path) const { return folder.getChildFile (path); }

    juce::File write (const juce::String& path, std::string_view content) const;
    juce::File write (const juce::String& path, const Buffer& audio, double sampleRate = rate, int bits = 32) const;

    /** "vel<layer>_rr<variant>.wav", counted from 0, each made by `sample (layer, variant)`. */
    juce::Array<juce::File> writeKit (int layers, int variants, const std::function<Buffer (int, int)>& sample,
                                      double sampleRate = rate) const;

    const juce::File folder;
};

/** A kit in which the left channel tells a voice's gain and the right tells which sample it played.
    Every sample is one frame long, and all layers are equally loud to within 0.02 %.
*/
juce::Array<juce::File> writeProbeKit (const TempFolder& folder, int layers, int variants, double sampleRate = rate);

struct PlayedHit
{
    int position, layer, variant;
    float gain;
};

std::vector<PlayedHit> readProbeHits (const Buffer& output);

} // namespace strikehold::test
