/*
 * Delays each channel through a ring exactly as long as the delay, so the slot about to be
 * overwritten holds the sample that is now due. prepare() must come first, with a delay of at
 * least one sample, or process() could not advance.
 */
#pragma once

#include "processor/engine/Run.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace strikehold
{

/** Delays runs by a fixed number of samples. Audio thread, apart from prepare(). */
class DelayLine
{
public:
    void prepare (int delayInSamples)
    {
        delayBuffer.setSize ((int) maxChannels, delayInSamples);
        reset();
    }

    void reset() noexcept
    {
        delayBuffer.clear();
        delayWritePosition = 0;
    }

    void process (const StereoRun& input, StereoRun& output, size_t numChannels, size_t length) noexcept
    {
        const auto delay = (size_t) delayBuffer.getNumSamples();

        for (size_t done = 0; done < length;)
        {
            // Stops at the end of the ring. With a delay of 5, position 3 and 4 samples to do, it
            // copies 2, wraps, then copies 2 more.
            const auto count = std::min (length - done, delay - delayWritePosition);

            for (size_t channel = 0; channel < numChannels; ++channel)
            {
                auto* ring = delayBuffer.getWritePointer ((int) channel) + delayWritePosition;
                // The old samples must leave before the new ones replace them. Input and output
                // must be separate runs, or this copy would overwrite input not yet stored.
                std::copy_n (ring, count, output[channel].data() + done);
                std::copy_n (input[channel].data() + done, count, ring);
            }

            done += count;
            delayWritePosition += count;

            if (delayWritePosition == delay)
                delayWritePosition = 0;
        }
    }

private:
    juce::AudioBuffer<float> delayBuffer;
    size_t delayWritePosition = 0;
};

} // namespace strikehold
