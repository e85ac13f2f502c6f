#pragma once

#include "editor/Theme.h"

namespace strikehold
{

/** A juce::DropShadow without offset, blurred once and then drawn in any colour as often as needed. */
class Glow
{
public:
    Glow() = default;

    Glow (const juce::Path& path, int radius)
        : area (path.getBounds().getSmallestIntegerContainer().expanded (radius + 1)),
          mask (juce::Image::SingleChannel, area.getWidth(), area.getHeight(), true)
    {
        juce::Graphics g (mask);
        g.setOrigin (-area.getPosition());
        juce::DropShadow (juce::Colours::white, radius, {}).drawForPath (g, path);
    }

    static Glow around (juce::Rectangle<float> rectangle, int radius)
    {
        juce::Path path;
        path.addRectangle (rectangle);
        return { path, radius };
    }

    void draw (juce::Graphics& g, juce::Colour colour) const
    {
        g.setColour (colour);
        g.drawImageAt (mask, area.getX(), area.getY(), true);
    }

private:
    juce::Rectangle<int> area;
    juce::Image mask;
};

/** A line through `count` points; `pointAt` gives each from its index. */
template <typename PointAt>
juce::Path makePolyline (int count, PointAt pointAt)
{
    juce::Path path;
    path.preallocateSpace (3 * count);
    path.startNewSubPath (pointAt (0));

    for (int i = 1; i < count; ++i)
        path.lineTo (pointAt (i));

    return path;
}

/** The translucent card under the about panel and the browser. */
inline void drawOverlayCard (juce::Graphics& g, juce::Rectangle<int> card, float fade)
{
    constexpr float cornerSize = 10.0f;

    g.setColour (theme::overlay::fill.withAlpha (0.18f * fade));
    g.fillRoundedRectangle (card.toFloat(), cornerSize);
    g.setColour (theme::overlay::outline.withAlpha (0.45f * fade));
    g.drawRoundedRectangle (card.toFloat(), cornerSize, 1.0f);
}

} // namespace strikehold
