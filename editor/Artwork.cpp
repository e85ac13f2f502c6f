/*
 * Decodes the embedded background and logo once and draws them as the window's backdrop. The
 * background is halved at construction, so painting it is a plain copy, while the logo keeps its
 * full resolution and is scaled at each draw to the area it is given.
 */
#include "editor/Artwork.h"

#include "editor/Theme.h"

#include <BinaryData.h>

namespace strikehold
{
namespace
{

constexpr int logoX = 38, logoY = 17;

juce::Image loadEmbeddedImage (const char* name)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    return data != nullptr && size > 0 ? juce::ImageFileFormat::loadFrom (data, (size_t) size) : juce::Image();
}

/** Both images are stored at twice the size at which they are shown. */
juce::Rectangle<int> shownBounds (const juce::Image& image)
{
    return { std::max (image.getWidth() / 2, 1), std::max (image.getHeight() / 2, 1) };
}

juce::Image halfSize (const juce::Image& image)
{
    const auto bounds = shownBounds (image);
    // A null image is passed on as it is, because shownBounds would still report 1 x 1 for it.
    return image.isValid()
               ? image.rescaled (bounds.getWidth(), bounds.getHeight(), juce::Graphics::highResamplingQuality)
               : image;
}

} // namespace

Artwork::Artwork()
    : backgroundImage (halfSize (loadEmbeddedImage ("bg_main2x_png"))),
      logoImage (loadEmbeddedImage ("logo_main2x_png"))
{}

juce::Rectangle<int> Artwork::getWindowBounds() const
{
    // The fixed size keeps the window usable when there is no background to take it from.
    return backgroundImage.isValid() ? backgroundImage.getBounds() : juce::Rectangle<int> (860, 420);
}

juce::Rectangle<int> Artwork::getLogoBounds() const
{
    return logoImage.isValid() ? shownBounds (logoImage).withPosition (logoX, logoY) : juce::Rectangle<int>();
}

void Artwork::drawFaceplate (juce::Graphics& g) const
{
    // The editor is opaque and must cover every pixel, also where the image is missing or
    // transparent.
    g.fillAll (theme::window::background);
    g.setOpacity (1.0f);
    g.drawImageAt (backgroundImage, 0, 0);
    drawLogo (g, getLogoBounds(), 1.0f);
}

void Artwork::drawLogo (juce::Graphics& g, juce::Rectangle<int> area, float opacity) const
{
    // Resampling is costly, so it is skipped when the part being repainted does not touch the
    // logo.
    if (! g.clipRegionIntersects (area))
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.setOpacity (opacity);
    g.drawImage (logoImage, area.toFloat());
}

} // namespace strikehold
