#pragma once

#include "processor/engine/BlockSettings.h"
#include "processor/engine/InputStage.h"
#include "processor/engine/LevelNormaliser.h"
#include "processor/engine/OnsetFinder.h"

#include <span>

namespace strikehold
{

/** What the detector measured in one sample. */
struct Measurement
{
    float rawLevel = 0.0f, filteredLevel = 0.0f;
    float fastEnvelope = 0.0f, slowEnvelope = 0.0f;
    OnsetFinder::Reading band;
};

/** The measuring half of hit detection; HitTrigger is the deciding half. Audio thread.

    Two envelopes tell whether something was struck. A normalised, saturated, high-passed copy of the input,
    the detector band, tells exactly when.
*/
class HitDetector
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    /** One measurement for each sample of the run, valid until the next call. */
    std::span<const Measurement> process (const InputRun& input, const DetectionSettings& settings) noexcept;

private:
    void followLevels (const InputRun& input, float thresholdGain) noexcept;
    void makeBand (const InputRun& input) noexcept;
    void findOnsets (size_t length) noexcept;

    Smoothing fastSmoothing, slowSmoothing;
    float fastEnvelope = 0.0f, slowEnvelope = 0.0f;
    LevelNormaliser normaliser;
    ChannelFilters detectorHighPass;
    bool bandAtRest = true;
    OnsetFinder onsetFinder;

    RunBuffer normaliserGain {}, bandLevel {};
    StereoRun band {};
    std::array<Measurement, maxRunLength> measurements;
};

} // namespace strikehold
