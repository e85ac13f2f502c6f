/*
 * Times two costs of the user interface: one timer tick with its repaint while audio keeps
 * arriving, and listing a large folder. Rigs, files and the window are set up before the timed
 * loops.
 */
#include "tests/support/Rig.h"
#include "tests/support/Window.h"

#include <benchmark/benchmark.h>

using namespace strikehold::test;

namespace
{

void tickAndRepaint (benchmark::State& state)
{
    // At 48 kHz this is 8 ms of audio, as much as passes between two ticks of the editor's timer.
    constexpr int samplesInTick = 384;

    const TempFolder folder;
    const auto take = groove (8.0);
    Rig rig;
    rig->loadSampleFiles (writeProbeKit (folder, 12, 5));
    rig.play (take);

    Window window (*rig.processor);
    window.tick (10);
    window.updateScreen();
    int position = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        // The engine's work on the next section is kept out of the measured time.
        state.PauseTiming();
        rig.play (section (take, position, samplesInTick));
        position = (position + samplesInTick) % take.getNumSamples();
        state.ResumeTiming();

        window.tick();
        window.updateScreen();
    }
}

void openFolderOf10000Samples (benchmark::State& state)
{
    const TempFolder folder;

    for (int i = 0; i < 10000; ++i)
        folder.write ("Snare " + juce::String (i) + ".wav", "");

    for ([[maybe_unused]] auto iteration : state)
        strikehold::FolderColumns().navigateTo (folder.folder, false);
}

BENCHMARK (tickAndRepaint)->Unit (benchmark::kMillisecond);
BENCHMARK (openFolderOf10000Samples)->Unit (benchmark::kMillisecond)->Iterations (5);

} // namespace
