#include "host/LoopingWindow.h"

namespace strikehold::host
{

LoopingWindow::LoopingWindow (HostedPlugin& plugin, const Audio& take, int blockSize, const juce::File& recording)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton, false),
      writer (createWavWriter (recording, take.sampleRate, 2))
{
    plugin.prepare (take, blockSize);

    setUsingNativeTitleBar (true);
    setContentOwned (plugin.getInstance().createEditorIfNeeded(), true);
    centreWithSize (getWidth(), getHeight());
    addToDesktop(); // only now: on the desktop, each change of style would flash up a window and replace it
    setVisible (true);

    audioThread = std::thread ([this, &plugin, &take, blockSize] { play (plugin, take, blockSize); });
}

LoopingWindow::~LoopingWindow()
{
    playing = false;
    audioThread.join();
    clearContentComponent();
}

void LoopingWindow::play (HostedPlugin& plugin, const Audio& take, int blockSize)
{
    const std::chrono::duration<double> blockDuration (blockSize / take.sampleRate);
    const auto start = std::chrono::steady_clock::now();
    juce::AudioBuffer<float> block (2, blockSize);

    for (juce::int64 blocksPlayed = 1; playing; ++blocksPlayed)
    {
        plugin.playNextBlock (take, block, true);
        writer->writeFromAudioSampleBuffer (block, 0, blockSize);
        writer->flush(); // keeps the header true, in case the host is interrupted
        std::this_thread::sleep_until (start + blockDuration * (double) blocksPlayed);
    }
}

} // namespace strikehold::host
