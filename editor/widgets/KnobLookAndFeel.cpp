/*
 * Draws a rotary slider as a track arc, a value arc with a dot, and a readout in the middle. The
 * hover and selection amounts come from AnimatedKnobSlider, which something else has to animate,
 * as nothing here changes them. Hover sets the brightness and the readout's opacity, while
 * selection crossfades from the normal colours to the selected ones.
 */
#include "editor/widgets/KnobLookAndFeel.h"

#include "editor/Animation.h"
#include "editor/Theme.h"
#include "editor/widgets/AnimatedKnobSlider.h"

namespace strikehold
{
namespace
{

namespace style = theme::knob;

// In the wide default typefaces, "-18.1 dB" fits its box only when squeezed.
constexpr float narrowestReadout = 0.75f;

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float fromAngle, float toAngle)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    g.strokePath (arc, juce::PathStrokeType (1.0f));
}

// Both the frame and the text scale with `hover`, so the readout fades in and out as one.
void drawReadout (juce::Graphics& g, juce::Point<float> centre, const juce::String& text, float hover, float selection)
{
    const auto box = juce::Rectangle<float> (34.0f, 16.0f).withCentre (centre);

    g.setColour (style::value.interpolatedWith (style::selectedValue, selection).withMultipliedAlpha (0.4f * hover));
    g.drawRoundedRectangle (box, 4.0f, 1.0f);

    g.setColour (style::value.interpolatedWith (style::selectedText, selection).withMultipliedAlpha (hover));
    g.setFont (theme::plainFont (style::readoutFontHeight));
    g.drawFittedText (text, box.toNearestInt(), juce::Justification::centred, 1, narrowestReadout);
}

} // namespace

void KnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                        float startAngle, float endAngle, juce::Slider& slider)
{
    // A plain slider carries no animation values, so it is drawn as if fully hovered and not
    // selected.
    const auto* knob = dynamic_cast<const AnimatedKnobSlider*> (&slider);
    const auto hover = knob != nullptr ? knob->hoverAmount : 1.0f;
    const auto selection = knob != nullptr ? knob->selectAmount : 0.0f;

    // Brightness runs from 0.4 at rest to 1 under the mouse, so a hover of 0.5 gives 0.7. Both
    // colours are dimmed alike before they are mixed.
    const auto blend = [brightness = 0.4f + 0.6f * hover, selection] (juce::Colour normal, juce::Colour selected)
    {
        return normal.withMultipliedAlpha (brightness)
            .interpolatedWith (selected.withMultipliedAlpha (brightness), selection);
    };

    const auto bounds = juce::Rectangle (x, y, width, height).toFloat().reduced (2.0f);
    const auto centre = bounds.getCentre();
    // A 60 by 60 knob is reduced to 56, which gives a radius of 28 - 6 = 22. The lower limit keeps
    // a tiny knob from getting a negative one.
    const auto radius = std::max (std::min (bounds.getWidth(), bounds.getHeight()) / 2.0f - 6.0f, 0.0f);

    g.setColour (blend (style::track, style::selectedTrack));
    strokeArc (g, centre, radius, startAngle, endAngle);

    // A host can set a parameter to NaN, which no path can be drawn through.
    if (! std::isfinite (position))
        return;

    // Position 0 is the start angle and 1 the end angle, so 0.5 points midway between them.
    const auto angle = startAngle + position * (endAngle - startAngle);
    const auto dot = centre.getPointOnCircumference (std::max (radius - 10.0f, 0.0f), angle);

    g.setColour (blend (style::value, style::selectedValue));
    // Drawn over the track with the same radius, so it replaces the part up to the value.
    strokeArc (g, centre, radius, startAngle, angle);
    g.fillEllipse (juce::Rectangle<float> (5.5f, 5.5f).withCentre (dot));

    if (hover > imperceptible)
        drawReadout (g, centre, slider.getTextFromValue (slider.getValue()), hover, selection);
}

} // namespace strikehold
