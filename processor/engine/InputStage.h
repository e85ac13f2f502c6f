#pragma once

#include "processor/engine/DelayLine.h"
#include "processor/engine/Filters.h"

namespace strikehold
{

/** A run of input, in each form that a later stage needs. */
struct InputRun
{
    size_t numChannels = 1, length = 0;

    StereoRun raw {}, filtered {};
    RunBuffer rawLevel {}, filteredLevel {};   // largest magnitude over the channels
    float rawPeak = 0.0f, filteredPeak = 0.0f; // largest level of the run

    StereoRun dry {};      // filtered and delayed by the lookahead
    StereoRun bypassed {}; // only delayed
};

/** Filters the input and delays it by the lookahead. Audio thread, apart from prepare().

    It runs whether or not the plug-in is bypassed, so both delayed signals are always up to date and
    switching between them replays nothing.
*/
class InputStage
{
public:
    void prepare (double newSampleRate);

    /** For a transport restart: the dry signal begins anew. The filters and the bypassed signal carry on. */
    void restart() noexcept;

    void setCutoffs (float highPassHz, float lowPassHz) noexcept;

    const InputRun& process (const juce::AudioBuffer<float>& block, size_t numChannels, size_t start,
                             size_t length) noexcept;

private:
    void filter() noexcept;
    void delay() noexcept;

    double sampleRate = 0.0;
    size_t lookaheadSamples = 1, delayFillCount = 0;
    float appliedHighPassHz = 0.0f, appliedLowPassHz = 0.0f;
    ChannelFilters inputHighPass, inputLowPass;
    DelayLine dryDelay, bypassDelay;
    InputRun run;
};

} // namespace strikehold
