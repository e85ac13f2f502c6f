/*
 * Paints buttons as a thin rounded outline around capitals or a phase symbol, with one ink colour
 * whose opacity shows the state. Both overrides take that opacity from getLevel(), so outline and
 * content brighten together. The variants are chosen by a component ID and a property, which the
 * owner sets on an ordinary button.
 */
#include "editor/widgets/ControlButtonLookAndFeel.h"

#include "editor/Theme.h"

namespace strikehold
{
namespace
{

namespace style = theme::button;

bool isPhaseButton (const juce::Button& button)
{
    return button.getComponentID() == ControlButtonLookAndFeel::phaseButtonId;
}

/** How strongly the button is inked, 0..1. */
float getLevel (const juce::Button& button, bool underMouse)
{
    // The phase button counts as a toggle even if clicks do not flip its state by themselves.
    // Toggles get 0.4 when off and 1 when on, other buttons 0.85. The mouse adds 0.15, so an off
    // toggle reaches 0.55.
    const auto toggles = button.getClickingTogglesState() || isPhaseButton (button);
    const auto base = toggles ? (button.getToggleState() ? 1.0f : 0.4f) : 0.85f;
    return std::min (base + (underMouse ? 0.15f : 0.0f), 1.0f);
}

void drawPhaseSymbol (juce::Graphics& g, juce::Rectangle<float> area, float level)
{
    const auto centre = area.getCentre();
    const auto radius = 0.368f * std::min (area.getWidth(), area.getHeight());
    // Measured along each axis, so the slash ends about 1.1 radii from the centre, just outside
    // the circle.
    const auto slash = 0.78f * radius;

    juce::Path symbol;
    symbol.addEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    // A sub-path of its own keeps the slash from being joined to the circle's outline.
    symbol.startNewSubPath (centre.translated (-slash, slash));
    symbol.lineTo (centre.translated (slash, -slash));

    juce::DropShadow (style::ink.withMultipliedAlpha (0.6f * level), 3, {}).drawForPath (g, symbol);
    g.setColour (style::ink.withMultipliedAlpha (level));
    g.strokePath (symbol, juce::PathStrokeType (1.4f));
}

} // namespace

void ControlButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool highlighted, bool down)
{
    g.setColour (style::ink.withMultipliedAlpha (0.48f * getLevel (button, highlighted || down)));
    g.drawRoundedRectangle (button.getLocalBounds().toFloat().reduced (0.5f), 8.0f, 1.0f);
}

void ControlButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    const auto level = getLevel (button, highlighted || down);

    if (isPhaseButton (button))
    {
        drawPhaseSymbol (g, button.getLocalBounds().reduced (4).toFloat(), level);
        return;
    }

    // A button without the property yields a void value, which converts to false.
    const bool smallText = button.getProperties()[smallTextProperty];

    g.setColour (style::ink.withMultipliedAlpha (level));
    g.setFont (theme::boldFont (smallText ? style::smallFontHeight : style::fontHeight));
    // Keeps to one line, squeezing the letters to no less than 75% of their width.
    g.drawFittedText (button.getButtonText().toUpperCase(), button.getLocalBounds().reduced (4, 1),
                      juce::Justification::centred, 1, 0.75f);
}

} // namespace strikehold
