#pragma once

#include "processor/engine/InputStage.h"
#include "processor/engine/LevelNormaliser.h"
#include "processor/engine/OnsetLog.h"

namespace strikehold
{

/** What the detector measured in one sample. */
struct Measurement
{
    std::int64_t now; // samples since the last reset
    float rawLevel, filteredLevel;
    float fastEnvelope, slowEnvelope;
    bool strongOnset;
};

/** The measuring half of hit detection; HitTrigger is the deciding half. Audio thread.

    Two envelopes tell whether something was struck. A normalised, saturated, high-passed copy of the input,
    the detector band, tells exactly when.
*/
class HitDetector
{
public:
    void prepare (double sampleRate) noexcept
    {
        fastSmoothing = Smoothing::fromMilliseconds (0.3f, 3.0f, sampleRate);
        slowSmoothing = Smoothing::fromMilliseconds (20.0f, 120.0f, sampleRate);
        detectorHighPass.setHighPass (sampleRate, bandCutoffHz);
        normaliser.prepare (sampleRate);
        onsetFinder.prepare (sampleRate);
        onsetLog.prepare (sampleRate);
        reset();
    }

    void reset() noexcept
    {
        state = {};
        detectorHighPass.reset();
        normaliser.reset();
        onsetFinder.reset();
        onsetLog.reset();
    }

    /** Measures sample `i` of a run. */
    Measurement process (const InputRun& input, size_t i, const DetectionSettings& settings) noexcept
    {
        auto& [sampleCounter, fastEnvelope, slowEnvelope] = state;
        const auto rawLevel = input.rawLevel[i], filteredLevel = input.filteredLevel[i];

        const auto gain = normaliser.process (filteredLevel, fastEnvelope - slowEnvelope, settings.thresholdGain);

        const auto envelopeInput = std::min (2.0f * filteredLevel, largestEnvelope);
        fastEnvelope = fastSmoothing.follow (fastEnvelope, envelopeInput);
        slowEnvelope = slowSmoothing.follow (slowEnvelope, envelopeInput);

        const auto reading = onsetFinder.process (measureBand (input, i, gain));
        onsetLog.process (sampleCounter, rawLevel, reading, settings);

        return { sampleCounter++, rawLevel, filteredLevel, fastEnvelope, slowEnvelope, reading.strong };
    }

    /** The number of the sample that process() will measure next. */
    std::int64_t getSampleCounter() const noexcept { return state.sampleCounter; }

    OnsetLog& getOnsetLog() noexcept { return onsetLog; }

private:
    static constexpr float bandCutoffHz = 1800.0f;
    static constexpr float bandGate = 0.03981072f; // -28 dB
    static constexpr float largestEnvelope = 4.0f, largestBandLevel = 8.0f;

    float measureBand (const InputRun& input, size_t i, float gain) noexcept
    {
        float level = 0.0f;

        for (size_t channel = 0; channel < input.numChannels; ++channel)
        {
            const auto sample = input.filtered[channel][i];
            const auto saturated = std::abs (sample) < bandGate ? 0.0f : std::tanh (sample * gain);
            const auto highPassed = detectorHighPass.processSample (channel, saturated);
            level = std::max ({ level, 0.5f * std::abs (saturated), std::abs (highPassed) });
        }

        return std::min (level, largestBandLevel);
    }

    struct State
    {
        std::int64_t sampleCounter = 0;
        float fastEnvelope = 0.0f, slowEnvelope = 0.0f;
    };

    State state;
    Smoothing fastSmoothing, slowSmoothing;
    ChannelFilters detectorHighPass;
    LevelNormaliser normaliser;
    OnsetFinder onsetFinder;
    OnsetLog onsetLog;
};

} // namespace strikehold
