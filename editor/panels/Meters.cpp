/*
 * Turns the input and output peaks into two segmented bars with peak marks. For each meter, tick()
 * converts the peak to decibels, then updates the bar and after it the mark; drawMeters() only
 * reads the result. A bar rises at once, holds, then falls, while its mark appears when the input
 * drops below the bar, holds and fades. Each call counts as tickSeconds, so the speeds hold only
 * at 120 calls per second.
 */
#include "editor/panels/Meters.h"

#include "editor/Animation.h"
#include "editor/Theme.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace strikehold
{
namespace
{

namespace style = theme::meter;

constexpr float tickSeconds = 1.0f / 120.0f;
constexpr float levelHoldSeconds = 0.11f, peakHoldSeconds = 0.2f, peakFadeSeconds = 0.5f;
constexpr float slowestFall = 104.0f, fastestFall = 480.0f; // dB per second, at the top and at the floor
constexpr float fallSteepness = 3.0f;

/** 0 at the floor, 1 at 0 dB. */
float toHeight (float decibels) noexcept
{
    return std::clamp ((decibels - MeterState::floorDb) / -MeterState::floorDb, 0.0f, 1.0f);
}

float meterFallCurve (float x, float steepness) noexcept
{
    // Runs from 0 to 1 but stays low at first: at steepness 3, the midpoint gives about 0.18. A
    // steepness of 0 would divide by zero.
    return (std::exp (x * steepness) - 1.0f) / (std::exp (steepness) - 1.0f);
}

/** Counts a hold down by a tick, and tells whether it was still running. */
bool keepHolding (float& seconds) noexcept
{
    // Tests the time left before this tick is taken off, so a hold of 0.11 s lasts 14 calls. As
    // each call uses up a tick, call it once per tick.
    return std::exchange (seconds, std::max (seconds - tickSeconds, 0.0f)) > 0.0f;
}

bool tickMeter (MeterState& meter, float peak, bool bypassed) noexcept
{
    const auto before = meter;
    const auto newDb = std::min (juce::Decibels::gainToDecibels (bypassed ? 0.0f : peak, MeterState::floorDb), 0.0f);

    // Bypass counts as silence, and without its holds the bar starts to fall in this very tick.
    if (bypassed)
        meter.meterHoldSeconds = meter.meterPeakHoldSeconds = 0.0f;

    // The level goes first, because the peak is compared with the updated level and copies it.
    meter.updateMeterLevel (newDb);
    meter.updateMeterPeak (newDb);

    // The alpha from before is tested too, so that the tick in which the mark vanishes still leads
    // to a repaint.
    return std::abs (meter.meterLevelDb - before.meterLevelDb) > 0.01f || meter.meterPeakAlpha > 0.0f
           || before.meterPeakAlpha > 0.0f;
}

void drawLedMeter (juce::Graphics& g, juce::Rectangle<float> bar, const MeterState& meter)
{
    constexpr int segments = 20;
    constexpr float gap = 1.5f, share = 1.0f / segments;
    const auto segmentHeight = (bar.getHeight() - (segments - 1) * gap) / segments;

    // Segment 10 starts at height 0.5: it begins to light at 0.4625 and is full at 0.55, its upper
    // end.
    for (int i = 0; i < segments; ++i)
    {
        // A segment begins to light before the level reaches it, so that neighbours cross-fade.
        const auto fill = std::clamp (
            (toHeight (meter.meterLevelDb) - (float) i / segments + 0.75f * share) / (1.75f * share), 0.0f, 1.0f);

        // An unlit segment keeps a tenth of its opacity, so the whole scale stays visible.
        g.setColour (style::off.interpolatedWith (style::on, fill).withMultipliedAlpha (0.1f + 0.9f * fill));
        g.fillRect (
            bar.withY (bar.getBottom() - (float) (i + 1) * segmentHeight - (float) i * gap).withHeight (segmentHeight));
    }

    if (meter.meterPeakAlpha > imperceptible)
    {
        const auto y = bar.getBottom() - bar.getHeight() * toHeight (meter.meterPeakDb);
        g.setColour (style::peakMark.withMultipliedAlpha (meter.meterPeakAlpha));
        g.drawLine (bar.getX(), y, bar.getRight(), y, 1.0f);
    }
}

void drawCaption (juce::Graphics& g, juce::Rectangle<float> bar, const char* text, int height)
{
    g.setColour (style::caption);
    g.setFont (theme::plainFont (style::captionFontHeight));
    g.drawFittedText (text, juce::roundToInt (bar.getX() - 2.0f), juce::roundToInt (bar.getBottom() + 3.0f), 8, height,
                      juce::Justification::centred, 1);
}

} // namespace

void MeterState::updateMeterLevel (float newDb) noexcept
{
    if (newDb > meterLevelDb)
    {
        meterLevelDb = newDb;
        meterHoldSeconds = levelHoldSeconds;
    }
    else if (! keepHolding (meterHoldSeconds))
    {
        // The fall speeds up on the way down: about 104 / 120 = 0.87 dB per tick at the top, and 4
        // dB close to the floor.
        const auto rate =
            slowestFall + (fastestFall - slowestFall) * meterFallCurve (1.0f - toHeight (meterLevelDb), fallSteepness);
        meterLevelDb = std::max (meterLevelDb - rate * tickSeconds, floorDb);
    }
}

void MeterState::updateMeterPeak (float newDb) noexcept
{
    const auto inputCarriesBar = newDb >= meterLevelDb - 0.01f;

    // While the input carries the bar, the mark follows it unseen and its hold is kept full, ready
    // for the moment the input drops.
    if (inputCarriesBar || meterLevelDb > meterPeakDb + 0.02f)
    {
        meterPeakDb = meterLevelDb;
        meterPeakHoldSeconds = peakHoldSeconds;
        meterPeakAlpha = inputCarriesBar ? 0.0f : 1.0f;
    }
    else if (keepHolding (meterPeakHoldSeconds))
    {
        meterPeakAlpha = 1.0f;
    }
    else
    {
        // The step grows with what has already faded. At full alpha that is nothing, so the
        // minimum of 0.12 gets the fade going, with a first step of 1 / 60 * 0.12 = 0.002.
        const auto step = tickSeconds / peakFadeSeconds * std::max (1.0f - meterPeakAlpha, 0.12f);
        meterPeakAlpha = std::max (meterPeakAlpha - step, 0.0f);

        if (meterPeakAlpha <= 0.0f)
            meterPeakDb = floorDb;
    }
}

bool Meters::tick (float inputPeak, float outputPeak, bool bypassed) noexcept
{
    // Both meters are ticked before the results are joined; within the || itself, a change in the
    // input would skip the output.
    const auto inputChanged = tickMeter (input, inputPeak, bypassed);
    const auto outputChanged = tickMeter (output, outputPeak, bypassed);
    return inputChanged || outputChanged;
}

void Meters::drawMeters (juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (! g.clipRegionIntersects (area))
        return;

    auto inner = area.reduced (6, 4);
    const auto captionHeight = inner.removeFromBottom (6).getHeight();
    // Each bar is 4 wide: the input's ends 4 left of the centre, and the output's, shifted by 12,
    // begins 4 right of it.
    const auto inputBar = inner.toFloat().withX (inner.toFloat().getCentreX() - 8.0f).withWidth (4.0f);
    const auto outputBar = inputBar.translated (12.0f, 0.0f);

    drawLedMeter (g, inputBar, input);
    drawLedMeter (g, outputBar, output);
    drawCaption (g, inputBar, "I", captionHeight);
    drawCaption (g, outputBar, "O", captionHeight);
}

} // namespace strikehold
