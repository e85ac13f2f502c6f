/*
 * Mixes a side stick take from a step pattern and copies a snare kit, one file per strength. Both
 * halves fetch recordings by drum and strength index, 0 being the softest. Nothing is resampled,
 * so the side stick recordings must share the first one's rate.
 */
#include "host/Demo.h"

#include "host/AudioFiles.h"

namespace strikehold::host
{
namespace
{

constexpr std::array strengths { "Softest", "Soft", "Med", "Hard", "Hardest" };

// Eighth notes at 100 bpm. A digit is a stroke of that strength, a dot a rest.
constexpr std::string_view pattern = ".5.2.4.1325.3.45..";
constexpr double secondsPerStep = 0.3;

Audio readRecording (const juce::File& recordings, const juce::String& drum, size_t strength)
{
    return readAudio (recordings.getChildFile (drum + "-" + strengths[strength] + ".wav"));
}

Audio playPattern (const juce::File& recordings)
{
    Audio take { {}, readRecording (recordings, "SideStick", 0).sampleRate };
    const auto stepLength = juce::roundToInt (take.sampleRate * secondsPerStep);
    take.samples.setSize (1, (int) pattern.size() * stepLength);
    take.samples.clear();

    for (size_t step = 0; step < pattern.size(); ++step)
    {
        if (pattern[step] == '.')
            continue;

        // '1' to '5' become the indices 0 to 4 of the strengths.
        const auto strength = (size_t) (pattern[step] - '1');
        const auto stroke = readRecording (recordings, "SideStick", strength).samples;
        const auto start = (int) step * stepLength;
        // A stroke may ring on over later steps, but is cut where the take ends.
        const auto length = std::min (stroke.getNumSamples(), take.samples.getNumSamples() - start);
        // Dividing by the recording's own peak leaves the level to the strength alone: 0.2 for
        // '1', 0.56 for '3', 0.92 for '5'.
        const auto peak = 0.2f + 0.18f * (float) strength;

        take.samples.addFrom (0, start, stroke, 0, 0, length,
                              peak / stroke.getMagnitude (0, 0, stroke.getNumSamples()));
    }

    return take;
}

} // namespace

Material makeDemo (const juce::File& recordings, const juce::File& folder)
{
    Material demo { folder.getChildFile ("take.wav"), {} };
    writeWav (demo.take, playPattern (recordings));

    for (size_t strength = 0; strength < strengths.size(); ++strength)
    {
        demo.samples.add (
            folder.getChildFile ("kit").getChildFile ("Snare_vel" + juce::String (strength + 1) + ".wav"));
        writeWav (demo.samples.getLast(), readRecording (recordings, "Snare", strength));
    }

    return demo;
}

} // namespace strikehold::host
