#pragma once

#include <juce_graphics/juce_graphics.h>

namespace strikehold
{

/** One meter's ballistics, a tick at a time. */
struct MeterState
{
    static constexpr float floorDb = -68.0f;

    /** Rises at once, holds, then falls ever faster. */
    void updateMeterLevel (float newDb) noexcept;

    /** Marks where the bar stood when the input fell away from it, holds, then fades. Call after the above. */
    void updateMeterPeak (float newDb) noexcept;

    float meterLevelDb = floorDb, meterHoldSeconds = 0.0f;
    float meterPeakDb = floorDb, meterPeakHoldSeconds = 0.0f, meterPeakAlpha = 0.0f;
};

/** The input and output meters. */
class Meters
{
public:
    /** Takes the last block's peaks as gains. In bypass both bars fall at once. Tells whether the picture changed. */
    bool tick (float inputPeak, float outputPeak, bool bypassed) noexcept;

    void drawMeters (juce::Graphics& g, juce::Rectangle<int> area) const;

private:
    MeterState input, output;
};

} // namespace strikehold
