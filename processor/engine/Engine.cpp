/*
 * Takes each block from input to output on the audio thread. process() first brings the settings
 * up to date, handles a transport restart and serves requests, then cuts the block into runs. In
 * each run the input stage prepares the signal, detected hits start voices that play into the wet
 * buffer, and writeOutput() mixes wet and dry back into the same block. Bypass skips detection,
 * voices and scope, and passes on the input stage's bypassed signal. One layer set is pinned for
 * the whole block and may be null.
 */
#include "processor/engine/Engine.h"

#include <cstring>

namespace strikehold
{

Engine::Engine (Exchange& exchangeToUse) : exchange (exchangeToUse)
{
    prepare (defaultSampleRate);
}

void Engine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // The settings depend on the sample rate, so even unchanged values must be applied again,
    // filter cutoffs included.
    appliedValues.reset();

    transportWatch.reset();
    inputStage.prepare (sampleRate);
    detector.prepare (sampleRate);
    trigger.prepare (sampleRate);
    roundRobin.prepare (sampleRate, (std::uint32_t) juce::Time::currentTimeMillis());
    resetPlayback();
    exchange.scopeRing.clear();
}

void Engine::process (juce::AudioBuffer<float>& block, int numInputChannels, const ParameterValues& values,
                      const Transport& transport) noexcept
{
    // Comes first, because the restart, bypass and everything after them read the settings.
    updateSettings (values);

    if (transportWatch.hasRestarted (transport))
        resetOnTransportRestart();

    const Published<LayerSet>::Pin set (exchange.layerSet);

    if (settings.bypass)
        holdForBypass();
    else
        serveRequests (set.get());

    // With no input reported, one channel is still read, as long as the block has one. A block
    // without channels gives 0 here, and the loop below does not run.
    const auto numChannels =
        std::min ({ (size_t) std::max (numInputChannels, 1), (size_t) block.getNumChannels(), maxChannels });
    const auto blockLength = numChannels > 0 ? (size_t) block.getNumSamples() : 0;
    float inputPeak = 0.0f, outputPeak = 0.0f;

    for (size_t start = 0; start < blockLength;)
    {
        // A run stops where the scope's frame ends, so advance() never has to split one. The scope
        // stands still in bypass, which leaves only the buffers' own limit.
        const auto length =
            std::min (blockLength - start, settings.bypass ? maxRunLength : scopeFeed.getSamplesLeftInFrame());
        const auto& input = inputStage.process (block, numChannels, start, length);

        if (! settings.bypass)
        {
            playHits (input, set.get());
            preview.render (exchange, wet, (int) length);
            scopeFeed.advance (length, input.filteredPeak, exchange.scopeRing);
        }

        inputPeak = std::max (inputPeak, input.rawPeak);
        // This overwrites the samples that the input stage has just read, so it must come last for
        // each run.
        outputPeak = std::max (outputPeak, writeOutput (input, block, start));
        start += length;
    }

    exchange.inputPeak.store (inputPeak, std::memory_order_relaxed);
    exchange.outputPeak.store (settings.bypass ? inputPeak : outputPeak, std::memory_order_relaxed);
}

//==============================================================================
void Engine::playHits (const InputRun& input, const LayerSet* set) noexcept
{
    const auto measurements = detector.process (input, settings.detection);

    // Cleared even when there is no set: playUpTo() then renders nothing, but the preview and
    // writeOutput() still use this buffer.
    for (auto& side : wet)
        std::fill_n (side.begin(), input.length, 0.0f);

    wetLength = 0;

    for (size_t i = 0; i < measurements.size(); ++i)
    {
        // Voices already sounding are played up to this sample before the new one starts, which
        // places its start exactly at i. Hits at 10 and 40 in a run of 64 give the stretches 0 to
        // 10, 10 to 40 and 40 to 64. The trigger is told whether there is a set and may call this
        // only if there is, since the set is dereferenced.
        const auto fire = [&] (const Hit& hit)
        {
            playUpTo (i, set);
            return fireArmedHit (hit, *set);
        };

        roundRobin.advance (settings.roundRobinReset);
        trigger.process (measurements[i], settings.detection, set != nullptr, fire);
    }

    playUpTo (input.length, set);
}

/** Voices are mixed in stretches from one start to the next, rather than sample by sample. */
void Engine::playUpTo (size_t end, const LayerSet* set) noexcept
{
    if (set != nullptr)
        voices.render (*set, settings.phaseInvert, wet, wetLength, (int) (end - wetLength));

    wetLength = end;
}

// Returns whether a voice started. The dynamics and the scope learn of the hit only after that, so
// a stroke that made no sound leaves no trace in them.
bool Engine::fireArmedHit (const Hit& hit, const LayerSet& set) noexcept
{
    const auto velocity = dynamics.process (hit, set, settings);
    const auto layer = set.findNearestNonEmptyLayer (velocity.layer);

    if (layer < 0)
        return false;

    const auto variant = roundRobin.chooseVariant (layer, set.getNumVariants (layer), settings.roundRobinMode);

    if (! startVoice (set, { layer, variant }, velocity.gain))
        return false;

    dynamics.remember (velocity);
    scopeFeed.noteHit (hit.hitPeak, velocity.levelledPeak);
    return true;
}

// Hits and auditions both start here, so either one restarts the round robin's timeout. The scope
// is told the layer and variant that Voices reports, not those asked for.
bool Engine::startVoice (const LayerSet& set, Voices::Place place, float gain) noexcept
{
    const auto started = voices.startVoice (set, place, gain);

    if (started)
    {
        roundRobin.restartTimeout();
        scopeFeed.noteVoiceStart (started->layer, started->variant);
    }

    return started.has_value();
}

/** Returns the peak of what it wrote. */
float Engine::writeOutput (const InputRun& input, juce::AudioBuffer<float>& block, size_t start) const noexcept
{
    const auto mix = settings.mix, outputGain = settings.outputGain;
    float peak = 0.0f;

    for (size_t side = 0; side < std::min ((size_t) block.getNumChannels(), maxChannels); ++side)
    {
        // A mono input feeds both sides: for side 1 with one channel, the index is min(1, 0) = 0.
        const auto& dry = (settings.bypass ? input.bypassed : input.dry)[std::min (side, input.numChannels - 1)];
        auto* output = block.getWritePointer ((int) side, (int) start);

        if (settings.bypass || mix <= 0.0f)
            std::copy_n (dry.begin(), input.length, output);
        else
            for (size_t i = 0; i < input.length; ++i)
                output[i] = ((1.0f - mix) * dry[i] + mix * wet[side][i]) * outputGain;

        peak = std::max (peak, findPeak (output, input.length));
    }

    return peak;
}

//==============================================================================
void Engine::updateSettings (const ParameterValues& values) noexcept
{
    // Deriving the settings costs as much as many samples do, and most blocks find the parameters unchanged.
    if (appliedValues && std::memcmp (&*appliedValues, &values, sizeof (values)) == 0)
        return;

    // Comparing bytes is enough above because ParameterValues holds nothing but floats, with no
    // padding between them.
    appliedValues = values;
    settings = BlockSettings::from (values, sampleRate);
    inputStage.setCutoffs (settings.highPassHz, settings.lowPassHz);
}

// Clears what the stages remember from before the restart. The round robin starts over only if the
// user tied it to the transport; otherwise it keeps its place and just gets a fresh timeout.
void Engine::resetOnTransportRestart() noexcept
{
    inputStage.restart();
    detector.reset();
    trigger.restart();
    resetPlayback();

    if (settings.roundRobinReset == RoundRobinReset::hostTransport)
        roundRobin.reset();
    else
        roundRobin.restartTimeout();
}

void Engine::resetPlayback() noexcept
{
    dynamics.reset();
    voices.stopAllVoices();
    scopeFeed.reset();
    exchange.requests.auditionPending.drop();
}

/** Detection stands still in bypass, and requests other than auditions wait. */
void Engine::holdForBypass() noexcept
{
    voices.stopAllVoices();
    trigger.disarm();
    // Repeated for each bypassed block, so an audition asked for meanwhile does not sound once
    // bypass ends.
    exchange.requests.auditionPending.drop();
}

void Engine::serveRequests (const LayerSet* set) noexcept
{
    auto& requests = exchange.requests;

    if (requests.roundRobinResetRequested.take())
        roundRobin.reset();

    // Stopping comes before the audition, which would otherwise be cut off when both are requested
    // in the same block.
    if (requests.stopVoicesRequested.take())
        voices.stopAllVoices();

    // The set is tested first, so that without one the request is not taken and stays pending.
    if (set != nullptr && requests.auditionPending.take())
    {
        const auto [wanted, variant] = requests.audition.load();
        // The wanted layer may lie outside this set: with three layers, 5 becomes 2, and the
        // search for a layer with samples starts from there.
        const auto layer = set->findNearestNonEmptyLayer (std::clamp (wanted, 0, set->getNumLayers() - 1));
        startVoice (*set, { layer, variant }, 1.0f);
    }
}

} // namespace strikehold
