#pragma once

#include "processor/engine/HitDynamics.h"
#include "processor/engine/HitTrigger.h"
#include "processor/engine/PreviewPlayer.h"
#include "processor/engine/RoundRobin.h"
#include "processor/engine/ScopeFeed.h"
#include "processor/engine/TransportWatch.h"

namespace strikehold
{

/** All that happens on the audio thread:

        input -> InputStage -> HitDetector -> HitTrigger -> HitDynamics -> RoundRobin -> Voices -> mix -> output

    process() allocates nothing, frees nothing and takes no lock.
*/
class Engine
{
public:
    /** Starts out prepared for the default rate, so that a block which comes too early is safe. */
    explicit Engine (Exchange& exchangeToUse);

    /** Any thread, but never during process(). */
    void prepare (double newSampleRate);

    int getLookaheadSamples() const noexcept { return lookaheadSamplesAt (sampleRate); }

    /** Reads up to two channels of `block` and writes two. */
    void process (juce::AudioBuffer<float>& block, int numInputChannels, const ParameterValues& values,
                  const Transport& transport) noexcept;

private:
    void updateSettings (const ParameterValues& values) noexcept;
    void resetOnTransportRestart() noexcept;
    void resetPlayback() noexcept;
    void holdForBypass() noexcept;
    void serveRequests (const LayerSet* set) noexcept;

    void playHits (const InputRun& input, const LayerSet* set) noexcept;
    void playUpTo (size_t end, const LayerSet* set) noexcept;
    bool fireArmedHit (const Hit& hit, const LayerSet& set) noexcept;
    bool startVoice (const LayerSet& set, Voices::Place place, float gain) noexcept;
    float writeOutput (const InputRun& input, juce::AudioBuffer<float>& block, size_t start) const noexcept;

    Exchange& exchange;
    double sampleRate = defaultSampleRate;
    std::optional<ParameterValues> appliedValues;
    BlockSettings settings;

    TransportWatch transportWatch;
    InputStage inputStage;
    HitDetector detector;
    HitTrigger trigger;
    HitDynamics dynamics;
    RoundRobin roundRobin;
    Voices voices;
    PreviewPlayer preview;
    ScopeFeed scopeFeed;

    StereoRun wet {};
    size_t wetLength = 0; // how much of the current run the voices have played
};

} // namespace strikehold
