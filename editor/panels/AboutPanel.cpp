/*
 * Paints the card with the logo, the version and the description. Each part is scaled by the fade,
 * which tick() eases as the panel opens or closes. The content is cut from the top down, so the
 * order of the removeFromTop() calls decides where each part lands.
 */
#include "editor/panels/AboutPanel.h"

#include "editor/Drawing.h"

namespace strikehold
{
namespace
{

namespace style = theme::about;

constexpr auto versionLine = "Version 0.9.0-beta.2";
constexpr auto description = "Velmora is a multi-purpose trigger for drums and percussion with low-latency transient "
                             "detection, expressive velocity interpolation, round-robin variation, and flexible "
                             "sample layering for tight, natural, production-ready hits.";

juce::Rectangle<int> aboutCardBounds (juce::Rectangle<int> area)
{
    return area.reduced (32, 22);
}

juce::Rectangle<int> placeLogo (juce::Rectangle<int> band, juce::Rectangle<int> logo)
{
    constexpr int tallest = 40;
    const auto width = std::min (logo.getWidth(), band.getWidth()), height = std::min (logo.getHeight(), tallest);
    // A logo lower than the limit is centred within it: one 30 high starts (40 - 30) / 2 = 5 below
    // the band's top.
    return { band.getCentreX() - width / 2, band.getY() + (tallest - height) / 2, width, height };
}

} // namespace

void AboutPanel::paintAboutPanel (juce::Graphics& g, juce::Rectangle<int> area, const Artwork& artwork) const
{
    // The fade decides here, not isOpen(), so a closing card goes on being painted until it has
    // faded out.
    if (aboutFade <= imperceptible || ! g.clipRegionIntersects (area))
        return;

    const auto card = aboutCardBounds (area);
    auto content = card.reduced (16, 14);

    drawOverlayCard (g, card, aboutFade);
    artwork.drawLogo (g, placeLogo (content.removeFromTop (48), artwork.getLogoBounds()), aboutFade);

    g.setFont (theme::plainFont (style::fontHeight));
    g.setColour (style::version.withAlpha (0.95f * aboutFade));
    g.drawFittedText (versionLine, content.removeFromTop (20), juce::Justification::centred, 1);

    content.removeFromTop (6);
    g.setColour (style::description.withAlpha (0.95f * aboutFade));
    g.drawFittedText (description, content.removeFromTop (36), juce::Justification::centred, 3);
}

} // namespace strikehold
