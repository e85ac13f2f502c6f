/*
 * Filters a run in place, with one second-order filter per channel and the same coefficients for
 * all. The setters change only the coefficients and reset() clears only the filters' memory, so a
 * cutoff can move while sound passes through.
 */
#pragma once

#include "processor/engine/Run.h"

#include <juce_dsp/juce_dsp.h>

namespace strikehold
{

/** A second-order filter for each input channel. Only the constructor allocates. */
class ChannelFilters
{
public:
    ChannelFilters()
    {
        // These coefficients let the signal through unchanged. They are already of second order,
        // so together with reset() they make the filters allocate now rather than in the first
        // process().
        setCoefficients ({ 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f });
        reset();
    }

    void setHighPass (double sampleRate, float cutoffHz) noexcept
    {
        setCoefficients (Design::makeHighPass (sampleRate, limitCutoff (cutoffHz, sampleRate)));
    }

    void setLowPass (double sampleRate, float cutoffHz) noexcept
    {
        setCoefficients (Design::makeLowPass (sampleRate, limitCutoff (cutoffHz, sampleRate)));
    }

    void reset() noexcept
    {
        for (auto& filter : filters)
            filter.reset();
    }

    void process (StereoRun& signal, size_t numChannels, size_t length) noexcept
    {
        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = signal[channel].data();
            juce::dsp::AudioBlock<float> block (&samples, 1, length);
            filters[channel].process (juce::dsp::ProcessContextReplacing<float> (block));
        }
    }

private:
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;

    /** At half the sample rate and above, the design is unstable. */
    static float limitCutoff (float cutoffHz, double sampleRate) noexcept
    {
        // At 32 kHz, a cutoff of 20 kHz becomes 15.68 kHz; at 48 kHz it stays as it is.
        return std::min (cutoffHz, (float) (0.49 * sampleRate));
    }

    void setCoefficients (const std::array<float, 6>& coefficients)
    {
        // Writes into the filter's existing coefficients; a new object would have to be allocated.
        for (auto& filter : filters)
            *filter.coefficients = coefficients;
    }

    std::array<juce::dsp::IIR::Filter<float>, maxChannels> filters;
};

} // namespace strikehold
