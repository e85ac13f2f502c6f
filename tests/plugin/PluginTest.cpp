/*
 * Loads the built plug-in bundle through the project's own host classes and checks it as a user's
 * host would see it. A fixture gives each test a new plug-in instance and a temporary folder, and
 * the tests reach parameters only by their displayed name and text. Rendered audio comes back on
 * the take's own time line, so hits are expected where the strokes were, without the latency. The
 * last test starts the host program as a child process and judges its exit code, its output and
 * the result file.
 */
#include "host/HostedPlugin.h"
#include "tests/plugin/Built.h"
#include "tests/support/Forgery.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Plugin : testing::Test
{
    // Returns the first parameter with exactly this name. Two are called "Bypass", so that name
    // gives the plug-in's own and not the wrapper's. The name has to exist, because the search
    // result is dereferenced directly.
    juce::AudioProcessorParameter& parameter (const juce::String& name)
    {
        const auto& all = plugin.getInstance().getParameters();
        return **std::ranges::find (all, name, [] (const auto* candidate) { return candidate->getName (64); });
    }

    // Lets the parameter turn the text into its normalised value and sets that, so units such as
    // "8 kHz" are understood by the plug-in's own conversion.
    void type (const juce::String& name, const juce::String& text)
    {
        parameter (name).setValueNotifyingHost (parameter (name).getValueForText (text));
    }

    const TempFolder folder;
    host::HostedPlugin plugin { getBundle() };
};

TEST_F (Plugin, introducesItself)
{
    auto& instance = plugin.getInstance();
    const auto identity = instance.getPluginDescription();

    EXPECT_THAT ((std::array { identity.name, identity.manufacturerName, identity.version, identity.category }),
                 ElementsAre ("Velmora Strikehold", "Brelvox DSP", "0.9.0-beta2", "Fx|Drum"));
    EXPECT_EQ (instance.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (instance.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance.getChannelLayoutOfBus (true, 0), juce::AudioChannelSet::mono());
    EXPECT_EQ (instance.getChannelLayoutOfBus (false, 0), juce::AudioChannelSet::stereo());
    EXPECT_FALSE (instance.acceptsMidi() || instance.producesMidi());

    // ElementsAre fixes order and number as well as the text, so a parameter that is added, moved
    // or renamed, or that gets another default, fails here.
    EXPECT_THAT (pluck (instance.getParameters(),
                        [] (const auto* p) { return p->getName (64) + ": " + p->getCurrentValueAsText(); }),
                 ElementsAre ("Threshold: -18.1 dB", "Sensitivity: 50 %", "ReTrigger: 25 ms", "Leveling: 0 %",
                              "Mix: 100 %", "Output: 0.0 dB", "Phase Invert: Off", "Bypass: Off", "Velocity Curve: 0",
                              "RR Mode: Cycle", "RR Reset: Host Transport", "Input HPF: 20Hz", "Input LPF: 20.0kHz",
                              "Bypass: Off")); // the last is the VST3 wrapper's own
}

TEST_F (Plugin, passesFilteredAudioInTimeAtAnyBlockSize)
{
    // At 48 kHz this sine has six samples to a period, so sample 4800 begins a period. A quarter
    // of a period earlier the sine is at its lowest, which gives -0.5 times 0.707, or about
    // -0.354, in the check below.
    const host::Audio take { sine (8000.0, 0.5f, 9600), rate };
    // With no wet signal in the mix, the result is only the filtered input, and no kit is needed.
    type ("Mix", "0");
    type ("Input LPF", "8 kHz");

    const auto result = plugin.render (take, 512).samples;
    EXPECT_EQ (plugin.getInstance().getLatencySamples(), lookahead);

    // At its cutoff the filter gives -3 dB, a quarter of a period late.
    EXPECT_NEAR (result.getSample (1, 4800), -0.5f * std::sqrt (0.5f), 0.005f);
    // Blocks of 33 put every boundary elsewhere than blocks of 512. An exact match also demands
    // that the first render leaves nothing behind in the instance.
    EXPECT_FLOAT_EQ (largestDifference (plugin.render (take, 33).samples, result), 0.0f);
}

TEST_F (Plugin, bypassedByTheHostGivesTheTakeOnBothSides)
{
    const host::Audio take { noise (0.5f, 5000), rate };
    plugin.getInstance().getBypassParameter()->setValueNotifyingHost (1.0f);

    // The mono take is widened to two channels. The last argument of setSize keeps the samples
    // that are already there, and the copy fills the new channel with them.
    auto expected = take.samples;
    expected.setSize (2, 5000, true);
    expected.copyFrom (1, 0, take.samples, 0, 0, 5000);

    EXPECT_FLOAT_EQ (largestDifference (plugin.render (take, 512).samples, expected), 0.0f);
}

TEST_F (Plugin, replacesEachHitAndSoundsTheSameWhenReopened)
{
    // The kit has two layers of two variants. The strokes of 0.9 and 0.8 fall in the upper layer
    // and the one of 0.3 in the lower. Each layer counts its own turns, so the third stroke gets
    // variant 1 while the second still gets variant 0. An output of -20 dB is a factor of 0.1,
    // which turns 0.9 into 0.09.
    const host::Audio take { strokes ({ { 2000, 0.9f }, { 14000, 0.3f }, { 26001, 0.8f } }, 36000), rate };
    plugin.loadSamples (writeProbeKit (folder, 2, 2));
    type ("Output", "-20 dB");

    const auto result = plugin.render (take, 512).samples;
    const auto hits = readProbeHits (result);

    EXPECT_THAT (pluck (hits, &PlayedHit::position), ElementsAre (2000, 14000, 26001));
    EXPECT_THAT (pluck (hits, &PlayedHit::layer), ElementsAre (1, 0, 1));
    EXPECT_THAT (pluck (hits, &PlayedHit::variant), ElementsAre (0, 0, 1));
    EXPECT_THAT (pluck (hits, &PlayedHit::gain), testing::Pointwise (FloatNear (1.0e-4f), { 0.09f, 0.03f, 0.08f }));

    // The second instance gets nothing but the state, so it must find the sample files again by
    // itself and start the variants from the first one.
    host::HostedPlugin reopened (getBundle());
    reopened.setState (*plugin.getState());
    EXPECT_FLOAT_EQ (largestDifference (reopened.render (take, 512).samples, result), 0.0f);
}

TEST_F (Plugin, playsEveryFormatFromAForeignPath)
{
    const host::Audio take { strokes ({ { 2000, 1.0f } }, 20000), rate };
    juce::Array<juce::File> files { folder.write (foreignName + "/tone.mp3", readTestData ("tone-1khz.mp3")) };

    for (const auto* extension : { ".wav", ".aiff", ".flac", ".ogg" })
        files.add (folder.write (foreignName + "/" + foreignName + extension, sine (1000.0, 0.5f, 12000)));

    // Each load replaces the one before, so only one path is listed. A tone of 12000 samples that
    // starts at 2000 is still sounding throughout the measured stretch from 6000 to 10800. A sine
    // with a peak of 0.5 has an RMS level of about 0.354, and the tolerance leaves room for lossy
    // formats.
    for (const auto& file : files)
    {
        plugin.loadSamples ({ file });
        EXPECT_THAT (items (plugin.getLoadedPaths()), ElementsAre (file.getFullPathName()));
        EXPECT_NEAR (plugin.render (take, 512).samples.getRMSLevel (0, 6000, 4800), 0.35f, 0.03f) << file.getFileName();
    }
}

TEST (Host, rendersATakeOrSaysInOneLineWhyNot)
{
    const TempFolder folder;
    const auto result = folder / "result.wav";
    const auto take = folder.write (foreignName + ".wav", strokes ({ { 2000, 0.5f } }, 6000)).getFullPathName();
    const auto sample = writeProbeKit (folder, 1, 1)[0].getFullPathName();
    const auto text = folder.write ("text.wav", "text").getFullPathName(),
               missing = (folder / "missing.wav").getFullPathName();

    // Reads the output to its end before waiting, because a child that fills its pipe would
    // otherwise never finish. The exit code is valid only after the wait.
    const auto run = [&] (const juce::StringArray& arguments)
    {
        juce::ChildProcess process;
        process.start (makeHostCommand (result, arguments));
        const auto output = process.readAllProcessOutput().trim();
        process.waitForProcessToFinish (-1);
        return std::pair (process.getExitCode(), output);
    };

    EXPECT_EQ (run ({ missing }), std::pair (1u, "strikehold-host: no such file: " + missing));
    EXPECT_EQ (run ({ take, text }), std::pair (1u, "strikehold-host: cannot read as audio: " + text));
    // Has to come before the successful run, which writes this same file.
    EXPECT_FALSE (result.exists());

    const auto [status, output] = run ({ take, sample });
    // Stops the test here on failure, since the checks below need a result file to read.
    ASSERT_EQ (status, 0u) << output;
    EXPECT_FALSE (output.contains ("JUCE Assertion")) << output;
    EXPECT_THAT (pluck (readProbeHits (host::readAudio (result).samples), &PlayedHit::position), ElementsAre (2000));
}

} // namespace
} // namespace strikehold::test
