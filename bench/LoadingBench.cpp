#include "tests/support/Rig.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>

using namespace strikehold::test;

namespace
{

/** A memory figure of this process from Linux's /proc, in bytes. */
double readMemory (const juce::String& name)
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.starts_with (name.toStdString()))
            return 1024.0 * std::stod (line.substr ((size_t) name.length()));

    return 0.0;
}

/** Gives freed memory back and starts a new high-water mark. Returns what is in use now. */
double resetPeakMemory()
{
    malloc_trim (0);
    std::ofstream ("/proc/self/clear_refs") << "5";
    return readMemory ("VmRSS:");
}

/** 24-bit stereo files at 44.1 kHz, which the loader converts to 48 kHz. The argument is their length in ms. */
void load128Files (benchmark::State& state)
{
    constexpr int numFiles = 128;
    const auto seconds = (double) state.range (0) / 1000.0;
    const auto content = encode (noise (0.5f, (int) (seconds * 44100.0), 2), ".wav", 44100.0, 24);

    const TempFolder folder;
    juce::Array<juce::File> files;

    for (int i = 0; i < numFiles; ++i)
        files.add (folder.write ("vel" + juce::String (i) + ".wav", content));

    Rig rig;
    const auto memoryBefore = resetPeakMemory();

    for ([[maybe_unused]] auto iteration : state)
    {
        rig->loadSampleFiles (files);
        rig->clearSamples();
    }

    const auto loadedSamples = numFiles * 2 * seconds * rate;
    state.counters["peak memory / audio"] = (readMemory ("VmHWM:") - memoryBefore) / (loadedSamples * sizeof (float));
    state.counters["time/sample"] = { loadedSamples,
                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

BENCHMARK (load128Files)->Arg (500)->Arg (1000)->Arg (4000)->Unit (benchmark::kMillisecond)->Iterations (3);

} // namespace
