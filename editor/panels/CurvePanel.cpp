/*
 * Plots the velocity curve and sets it from the height of the pointer. The path and its glow are
 * kept in `plot` until the curve or the bounds change. A paint with a curve other than the one
 * last reported leaves a flag, which the next tick() clears and answers with true.
 */
#include "editor/panels/CurvePanel.h"

#include "editor/Animation.h"
#include "processor/engine/Mappings.h"

namespace strikehold
{

void CurvePanel::setBounds (juce::Rectangle<int> area)
{
    curveArea = area;
    // getPlot() compares the curve alone, so a path made for the old bounds would otherwise stay
    // in use.
    plot.reset();
}

bool CurvePanel::differsFromShown (float curve) const noexcept
{
    return std::abs (curve - shownVelocityCurve) > imperceptible;
}

bool CurvePanel::tick (float velocityCurve) noexcept
{
    // The exchange stands first so that the flag is cleared on each call, whatever the comparison
    // says.
    if (! std::exchange (paintedOtherCurve, false) && ! differsFromShown (velocityCurve))
        return false;

    shownVelocityCurve = velocityCurve;
    return true;
}

bool CurvePanel::mouseDown (juce::Point<float> position, int numberOfClicks)
{
    if (! curvePanelContains (position))
        return false;

    drag.emplace (*processor.apvts.getParameter (ParameterIds::velocityCurve));

    if (numberOfClicks < 2)
    {
        setCurveFromDrag (position);
    }
    else
    {
        // Resets the curve and ends the gesture at once, so moving on with the button held does
        // not bend it again.
        drag->setPlain (0.0f);
        drag.reset();
    }

    return true;
}

void CurvePanel::mouseDrag (juce::Point<float> position)
{
    if (drag)
        setCurveFromDrag (position);
}

void CurvePanel::setCurveFromDrag (juce::Point<float> position)
{
    const auto height = 1.0f - (position.y - (float) curveArea.getY()) / (float) curveArea.getHeight();
    // Maps the top edge to 1, the middle to 0 and the bottom to -1; a quarter of the way down
    // gives 2 * 0.75 - 1 = 0.5.
    drag->setPlain (2.0f * std::clamp (height, 0.0f, 1.0f) - 1.0f);
}

const CurvePanel::Plot& CurvePanel::getPlot (juce::Rectangle<float> plotArea, float curve)
{
    constexpr int segments = 80;

    const auto pointAt = [&] (int i)
    {
        const auto t = (float) i / segments;
        return juce::Point (plotArea.getX() + t * plotArea.getWidth(),
                            plotArea.getBottom() - applyVelocityCurve (t, curve) * plotArea.getHeight());
    };

    if (! plot || ! juce::exactlyEqual (plot->curve, curve))
    {
        const auto path = makePolyline (segments + 1, pointAt);
        plot = Plot { curve, path, Glow (path, 3) };
    }

    return *plot;
}

void CurvePanel::drawCurvePanel (juce::Graphics& g, float curve)
{
    // Whatever the clip: the grid takes its colours from the same value.
    paintedOtherCurve |= differsFromShown (curve);

    if (! g.clipRegionIntersects (curveArea))
        return;

    namespace style = theme::curve;
    const auto plotArea = curveArea.reduced (8, 7).toFloat();

    g.setColour (style::backing);
    g.fillRect (curveArea);
    g.setColour (style::frame);
    g.drawRect (curveArea, 1);
    g.drawHorizontalLine (juce::roundToInt (plotArea.getBottom()), plotArea.getX(), plotArea.getRight());

    const auto& current = getPlot (plotArea, curve);
    current.glow.draw (g, style::glow);
    g.setColour (style::line);
    g.strokePath (current.path, juce::PathStrokeType (1.8f));
}

} // namespace strikehold
