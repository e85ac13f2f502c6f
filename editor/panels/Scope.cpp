/*
 * Paints the recent input as a mirrored envelope, a pixel column at a time, and tells when a
 * redraw is due. setBounds() comes first, since it fixes the geometry and the length of `shade`,
 * which the column loops run over. tick() then feeds frames into the history and moves the fade of
 * the leveling curves, and drawScope() reads both and paints from back to front. The retrigger
 * windows are worked out into `shade` before the trace, which takes its colours from there.
 */
#include "editor/panels/Scope.h"

#include "editor/Animation.h"
#include "editor/Drawing.h"
#include "processor/engine/Mappings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace strikehold
{
namespace
{

namespace style = theme::scope;

// The parameters that the picture depends on. tick() and drawScope() both go through here, so that
// they compare the same values. If the drawing comes to use another one, add it here and enlarge
// `shownValues` to match.
std::array<float, 3> pickShown (const ParameterValues& values) noexcept
{
    return { values.detail, values.sensitivity, values.retrigger };
}

/** What drawLine() gives for an upright line of thickness 1, without the cost of a path. */
void drawUprightLine (juce::Graphics& g, float x, float top, float bottom)
{
    g.fillRect (x - 0.5f, top, 1.0f, bottom - top);
}

// Points down when tipY is greater than baseY, and up when it is smaller.
void fillTriangle (juce::Graphics& g, float x, float baseY, float tipY)
{
    juce::Path triangle;
    triangle.addTriangle (x - 5.0f, baseY, x + 5.0f, baseY, x, tipY);
    g.fillPath (triangle);
}

// The colour fades along the line from `full` to `gone`, so two points that differ only in y give
// a vertical fade.
void fillFading (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, juce::Point<float> full,
                 juce::Point<float> gone)
{
    g.setGradientFill ({ colour, full, colour.withAlpha (0.0f), gone, false });
    g.fillRect (area);
}

} // namespace

void Scope::setBounds (juce::Rectangle<int> scopeArea)
{
    area = scopeArea.toFloat();
    midY = area.getCentreY();
    // Leaves 6% of the height free above and below full scale: a height of 200 gives 88 each way
    // and margins of 12.
    halfHeight = 0.44f * area.getHeight();
    // At least 1, because along() divides by it. A width of 600 gives 599, so the last column
    // lands exactly on the newest frame.
    lastColumn = (float) std::max (scopeArea.getWidth() - 1, 1);
    // At least one column, so that `shade.size() - 1` cannot wrap around.
    shade.resize ((size_t) std::max (scopeArea.getWidth(), 1));
}

bool Scope::tick (std::span<const ScopeFrame> frames, const ParameterValues& values, bool showLeveling) noexcept
{
    for (const auto& frame : frames)
        history.add (frame);

    // Both animations are advanced before the return. Inside the `||` they would be skipped
    // whenever frames had arrived.
    const auto valuesChanged = shownValues.tick (pickShown (values));
    const auto fadeMoved = ease (selectionFade, showLeveling, 0.14f);

    return ! frames.empty() || valuesChanged || fadeMoved;
}

void Scope::drawScope (juce::Graphics& g, const ParameterValues& values, double sampleRate)
{
    if (! g.clipRegionIntersects (area.toNearestInt()))
        return;

    // Comes after the clip test, so a paint that leaves the scope out does not record the values
    // as shown.
    shownValues.notePaint (pickShown (values));

    drawScale (g);
    drawThreshold (g, values.detail, values.sensitivity);
    // Must run before drawLevelTrace(), which would otherwise use the shading of the previous
    // paint.
    shadeRetriggerWindows (values.retrigger, sampleRate);
    drawLevelTrace (g);
    drawHitMarkers (g);

    if (selectionFade > imperceptible)
        drawLevelingCurves (g);

    // Comes last, so that it covers the ends of the trace, markers and curves.
    drawEdgeShading (g);
}

void Scope::drawScale (juce::Graphics& g) const
{
    const auto top = juce::roundToInt (midY - halfHeight), bottom = juce::roundToInt (midY + halfHeight);

    g.setColour (style::background);
    g.fillRect (area.toNearestInt());

    g.setColour (style::fullScaleLine);
    g.drawHorizontalLine (top, area.getX(), area.getRight());
    g.drawHorizontalLine (bottom, area.getX(), area.getRight());
    g.setColour (style::centreLine);
    g.drawHorizontalLine (juce::roundToInt (midY), area.getX(), area.getRight());

    g.setColour (style::caption);
    g.setFont (theme::plainFont (style::captionFontHeight));

    // The text boxes are 10 high, so one sits above the upper line and the other below the lower
    // line.
    for (const auto y : { top - 9, bottom - 1 })
        g.drawText ("0dB", juce::Rectangle (area.getRight() - 37.0f, (float) y, 34.0f, 10.0f),
                    juce::Justification::centredRight, false);
}

void Scope::drawThreshold (juce::Graphics& g, float detail, float sensitivity) const
{
    // Pixels from the centre to the threshold. A threshold of -6 dB is a gain of about 0.5, so
    // half of halfHeight.
    const auto reach = juce::Decibels::decibelsToGain (thresholdToDecibels (detail)) * halfHeight;

    for (const auto side : { -1.0f, 1.0f })
    {
        // The shading starts at full scale and reaches toward the threshold as the sensitivity rises.
        const auto fullScale = midY + side * halfHeight, threshold = midY + side * reach;
        // With midY 100, halfHeight 88, reach 44 and a sensitivity of 0.5, the lower side has full
        // scale at 188 and the threshold at 144. The shading then ends halfway, at 166.
        const auto end = fullScale + (threshold - fullScale) * sensitivity;
        const auto band = area.withY (std::min (fullScale, end)).withHeight (std::abs (end - fullScale));

        if (reach > 0.5f && sensitivity > imperceptible && ! band.isEmpty())
            fillFading (g, band, style::sensitivity.withAlpha (0.22f * sensitivity), { area.getX(), fullScale },
                        { area.getX(), end });

        g.setColour (style::thresholdLine);
        g.drawHorizontalLine (juce::roundToInt (threshold), area.getX() + 3.0f, area.getRight() - 3.0f);
    }
}

// Fills `shade` for the trace and draws nothing itself.
void Scope::shadeRetriggerWindows (float retriggerMs, double sampleRate) noexcept
{
    std::ranges::fill (shade, 0.0f);

    const auto frames = (float) (sampleRate * retriggerMs * 0.001 / ScopeFrame::lengthInSamples);
    // The history's 1023 steps are spread over lastColumn pixels. A window of 93 frames with
    // lastColumn at 341 is 31 pixels wide.
    const auto width = frames * lastColumn / (ScopeHistory::size - 1);

    // Too narrow to see. `shade` is already cleared, so the trace gets its plain colour
    // throughout.
    if (width <= 0.5f)
        return;

    // The window of a recent hit can run past the right edge, so its end is held at the last
    // column.
    const auto toColumn = [this] (float x) { return std::min ((size_t) juce::roundToInt (x), shade.size() - 1); };

    history.forEachHit (
        [&] (float position)
        {
            const auto first = toColumn (position * lastColumn), last = toColumn (position * lastColumn + width);

            // A width of 10 gives 1 at the hit, 0.9 in the next column and 0 ten columns on. Where
            // windows overlap, the larger value wins, so a new hit starts at 1 again. Rounding can
            // take the last column slightly below 0, which the maximum also absorbs.
            for (auto column = first; column <= last; ++column)
                shade[column] = std::max (shade[column], 1.0f - (float) (column - first) / std::max (width, 1.0f));
        });
}

void Scope::drawLevelTrace (juce::Graphics& g) const
{
    for (size_t column = 0; column < shade.size(); ++column)
    {
        // Silent columns are left out, so the centre line shows through.
        if (const auto reach = history.getLevel (along ((int) column)) * halfHeight; reach > 0.0f)
        {
            g.setColour (style::trace.interpolatedWith (style::retrigger, shade[column]));
            drawUprightLine (g, area.getX() + (float) column, midY - reach, midY + reach);
        }
    }
}

void Scope::drawHitMarkers (juce::Graphics& g) const
{
    g.setColour (style::hitMarker);

    history.forEachHit (
        [&] (float position)
        {
            // Rounded to the same whole-pixel positions as the columns of the trace.
            const auto x = std::round (position * lastColumn + area.getX());
            drawUprightLine (g, x, area.getY() + 2.0f, area.getBottom() - 2.0f);
            fillTriangle (g, x, area.getY() + 8.0f, area.getY() + 14.0f);
            fillTriangle (g, x, area.getBottom() - 8.0f, area.getBottom() - 14.0f);
        });
}

// The member pointer chooses between raw and levelled peaks, so both curves share the same
// geometry. Unlike the envelope, they are drawn in the upper half alone.
juce::Path Scope::buildPeakCurvePath (float (ScopeHistory::*getPeak) (float) const) const
{
    const auto pointAt = [&] (int column)
    { return juce::Point (area.getX() + (float) column, midY - (history.*getPeak) (along (column)) * halfHeight); };

    return makePolyline ((int) shade.size(), pointAt);
}

void Scope::drawLevelingCurves (juce::Graphics& g) const
{
    const juce::PathStrokeType stroke (1.5f);

    g.setColour (style::rawPeaks.withAlpha (selectionFade));
    g.strokePath (buildPeakCurvePath (&ScopeHistory::getRawPeak), stroke);
    g.setColour (style::levelledPeaks.withAlpha (selectionFade));
    g.strokePath (buildPeakCurvePath (&ScopeHistory::getLevelledPeak), stroke);
}

void Scope::drawEdgeShading (juce::Graphics& g) const
{
    // A scope 600 wide gets strips of 24. The limits keep them visible when it is small and modest
    // when it is large.
    const auto width = std::clamp (0.04f * area.getWidth(), 12.0f, 48.0f);
    const auto left = area.withWidth (width), right = left.withRightX (area.getRight());

    fillFading (g, left, style::edge, left.getTopLeft(), left.getTopRight());
    fillFading (g, right, style::edge, right.getTopRight(), right.getTopLeft());
}

} // namespace strikehold
