#pragma once

#include <juce_graphics/juce_graphics.h>

namespace strikehold
{

/** The two embedded images. One that cannot be decoded stays null, and is simply not drawn. */
class Artwork
{
public:
    Artwork();

    /** The background's size, which is the window's. */
    juce::Rectangle<int> getWindowBounds() const;

    /** Where the logo lies in the header; empty without a logo. */
    juce::Rectangle<int> getLogoBounds() const;

    void drawFaceplate (juce::Graphics& g) const;
    void drawLogo (juce::Graphics& g, juce::Rectangle<int> area, float opacity) const;

private:
    juce::Image backgroundImage, logoImage;
};

} // namespace strikehold
