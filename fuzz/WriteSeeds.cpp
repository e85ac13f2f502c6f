/*
 * Encodes short noise in several formats, copies some test files and saves two plugin states, all
 * as seeds for the fuzzers. The audio needs no plugin, while the states are taken from one Rig as
 * it goes from empty to holding samples.
 */
#include "tests/support/Forgery.h"
#include "tests/support/Rig.h"

using namespace strikehold::test;

/** Writes sound inputs for the fuzzers to start from, into a sub-folder of argv[1] for each. */
int main (int argc, char** argv)
{
    if (argc != 2)
        return 1;

    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    // A relative argument is resolved against the working directory, and an absolute one is taken
    // as it is.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));

    const auto write = [&folder] (const juce::String& path, const std::string& content)
    {
        const auto file = folder.getChildFile (path);
        // Also creates the missing parent folders, which replaceWithData() relies on.
        file.create();
        file.replaceWithData (content.data(), content.size());
        return file;
    };

    // Gives 4 x 3 x 4 = 48 files, such as flac/seed-2-24.
    for (const juce::String format : { "wav", "aiff", "flac", "ogg" })
        for (const auto channels : { 1, 2, 3 })
            for (const auto bits : { 8, 16, 24, 32 })
                write (format + "/seed-" + juce::String (channels) + "-" + juce::String (bits),
                       encode (noise (0.5f, 100, channels), "." + format, rate, bits));

    write ("mp3/seed-mono", readTestData ("tone-1khz.mp3"));
    write ("mp3/seed-stereo", readTestData ("burst-stereo.mp3"));
    write ("mp3/seed-variable", readTestData ("decay-vbr.mp3"));
    write ("wav/seed-vorbis", wrapVorbisInWav (encode (noise (0.5f, 100), ".ogg")));

    Rig rig;
    const auto writeState = [&] (const juce::String& name)
    { write ("state/seed-" + name, rig.saveXml()->toString().toStdString()); };
    const auto sample = encode (noise (0.5f, 10), ".wav");

    // Must be saved before the samples are loaded below.
    writeState ("empty");
    rig->loadSampleFiles ({ write ("kit/vel1.wav", sample), write ("kit/vel2.wav", sample) });
    rig->moveSample (0, 0, 1, 1);
    writeState ("arranged");
}
