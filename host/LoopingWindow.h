#pragma once

#include "host/HostedPlugin.h"

#include <thread>

namespace strikehold::host
{

/** Shows the plug-in's window while a take loops through it in real time. There is no sound card: what the
    plug-in plays is written to a file, which is complete when this object is gone.
*/
class LoopingWindow final : public juce::DocumentWindow
{
public:
    /** Throws a Failure. */
    LoopingWindow (HostedPlugin& plugin, const Audio& take, int blockSize, const juce::File& recording);
    ~LoopingWindow() override;

    /** Ends the message loop. */
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

private:
    void play (HostedPlugin& plugin, const Audio& take, int blockSize);

    std::unique_ptr<juce::AudioFormatWriter> writer;
    std::atomic<bool> playing { true };
    std::thread audioThread;
};

} // namespace strikehold::host
