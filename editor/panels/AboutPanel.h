#pragma once

#include "editor/Animation.h"
#include "editor/Artwork.h"

namespace strikehold
{

/** The card with the logo, the version and a description, shown by a click on the logo. */
class AboutPanel
{
public:
    bool isOpen() const noexcept { return aboutOpen; }
    void setOpen (bool shouldBeOpen) noexcept { aboutOpen = shouldBeOpen; }
    float getFade() const noexcept { return aboutFade; }

    /** Tells whether the picture changed. */
    bool tick() noexcept { return easeOverlay (aboutFade, aboutOpen); }

    void paintAboutPanel (juce::Graphics& g, juce::Rectangle<int> area, const Artwork& artwork) const;

private:
    bool aboutOpen = false;
    float aboutFade = 0.0f;
};

} // namespace strikehold
