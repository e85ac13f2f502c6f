/*
 * Runs the plug-in host from the command line. The arguments become Options, from which run picks
 * a take and samples, loads the plug-in, and either renders the take to the result file at once or
 * loops it behind a window until that is closed. A Failure thrown anywhere on this path ends in
 * main as one line on the error stream and exit code 1.
 */
#include "host/Demo.h"
#include "host/Display.h"
#include "host/LoopingWindow.h"

#include <iostream>

using namespace strikehold::host;

namespace
{

constexpr auto usage = "usage: strikehold-host --plugin=BUNDLE --result=WAV [--window] [--describe] "
                       "(--demo=RECORDINGS | TAKE [SAMPLE...])";

constexpr int blockSize = 512;

juce::File toFile (const juce::String& path)
{
    // An absolute path stays as it is; a relative one starts at the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

struct Options
{
    explicit Options (const juce::StringArray& arguments)
    {
        for (const auto& argument : arguments)
        {
            // Worked out for every argument, but used only by the options that take a value.
            const auto value = toFile (argument.fromFirstOccurrenceOf ("=", false, false));

            if (argument.startsWith ("--plugin="))
                plugin = value;
            else if (argument.startsWith ("--result="))
                result = value;
            else if (argument.startsWith ("--demo="))
                recordings = value;
            else if (argument == "--window")
                window = true;
            else if (argument == "--describe")
                describe = true;
            else if (argument.startsWith ("--"))
                throw Failure ("unknown option " + argument);
            else
                files.add (toFile (argument));
        }

        // One source of a take is enough: a file or the demo's recordings.
        if (plugin == juce::File() || result == juce::File() || (files.isEmpty() && recordings == juce::File()))
            throw Failure (usage);
    }

    juce::File plugin, result, recordings;
    juce::Array<juce::File> files;
    bool window = false, describe = false;
};

/** Without samples of the user's own, the demo's kit is played, if there is one. */
Material chooseMaterial (Options options)
{
    // The first file is the take and the rest are samples, so fewer than two files means no
    // samples. With one file, the demo supplies the kit and its take is replaced below; with two
    // or more, no demo is written.
    const auto needsDemo = options.files.size() < 2 && options.recordings != juce::File();
    auto material = needsDemo ? makeDemo (options.recordings, options.result.getParentDirectory().getChildFile ("demo"))
                              : Material();

    // The take has to leave the list first, as what remains becomes the samples.
    if (! options.files.isEmpty())
        material.take = options.files.removeAndReturn (0);

    if (! options.files.isEmpty())
        material.samples = options.files;

    return material;
}

void describe (juce::AudioPluginInstance& plugin)
{
    const auto identity = plugin.getPluginDescription();
    std::cout << identity.name << " " << identity.version << " by " << identity.manufacturerName << " ("
              << identity.category << ")\n";

    for (const auto isInput : { true, false })
        std::cout << "  " << plugin.getBus (isInput, 0)->getName() << ": "
                  << plugin.getChannelLayoutOfBus (isInput, 0).getDescription() << "\n";

    std::cout << "  Latency: " << plugin.getLatencySamples() << " samples\n";

    // The bypass parameter is the one left out of the list.
    for (const auto* parameter : plugin.getParameters())
        if (parameter != plugin.getBypassParameter())
            std::cout << "  " << parameter->getName (64) << ": " << parameter->getCurrentValueAsText() << "\n";
}

void showWindow (HostedPlugin& plugin, const Audio& take, const juce::File& recording)
{
    // Closing the window ends the message loop; leaving this function then destroys the window,
    // which stops its audio thread and completes the recording before the caller goes on.
    const LoopingWindow window (plugin, take, blockSize, recording);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Options& options)
{
    // Has to come before the plug-in is loaded, since that may already use the display.
    if (options.window && ! prepareDisplay())
        throw Failure ("--window needs a display");

    const auto material = chooseMaterial (options);
    const auto take = readAudio (material.take);

    // The plug-in would skip a bad sample in silence.
    for (const auto& sample : material.samples)
        readAudio (sample);

    HostedPlugin plugin (options.plugin);
    plugin.loadSamples (material.samples);

    if (options.window)
        showWindow (plugin, take, options.result);
    else
        writeWav (options.result, plugin.render (take, blockSize));

    // Described after playing, so the latency is the one for the take's rate, and the values
    // include what the user changed in the window.
    if (options.describe)
        describe (plugin.getInstance());

    // The number of samples is read back from the plug-in's state, not taken from the list handed
    // over.
    std::cout << "Take:    " << material.take.getFullPathName() << "\n"
              << "Samples: " << plugin.getLoadedPaths().size() << " loaded\n"
              << "Result:  " << options.result.getFullPathName() << "\n";
}

juce::StringArray getArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if JUCE_WINDOWS
    // argv has already lost the letters that the system's code page lacks.
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
#else
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return arguments;
#endif
}

} // namespace

int main (int argc, char** argv)
{
    // Declared outside the try block, so JUCE outlives the plug-in and the window even when a
    // Failure unwinds the stack.
    const juce::ScopedJuceInitialiser_GUI juceLibrary;

    try
    {
        run (Options (getArguments (argc, argv)));
        return 0;
    }
    catch (const Failure& failure)
    {
        std::cerr << "strikehold-host: " << failure.what() << "\n";
        return 1;
    }
}
