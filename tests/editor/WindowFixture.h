#pragma once

#include "tests/support/Testing.h"
#include "tests/support/Window.h"

namespace strikehold::test
{

using Point = juce::Point<float>;
using Area = juce::Rectangle<int>;

/** A processor with its window open. */
struct WindowFixture : testing::Test
{
    static Point cellCentre (int column, int row)
    {
        return { 15.5f + 16.904f * (float) column, 80.5f + 11.2f * (float) row };
    }

    /** Ticks until every fade is over. */
    void settle() { window->tick (100); }

    const TempFolder folder;
    Rig rig;
    std::optional<Window> window { *rig.processor };
};

/** The largest difference of any colour channel, 0..255. */
inline int colourDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

/** The smallest area outside which two pictures look the same. */
inline Area findChangedArea (const juce::Image& a, const juce::Image& b, int tolerance = 2)
{
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly),
        second (b, juce::Image::BitmapData::readOnly);
    Area changed;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (colourDistance (first.getPixelColour (x, y), second.getPixelColour (x, y)) > tolerance)
                changed = changed.getUnion ({ x, y, 1, 1 });

    return changed;
}

} // namespace strikehold::test

namespace juce
{

inline void PrintTo (const Rectangle<int>& area, std::ostream* stream)
{
    *stream << area.toString();
}

} // namespace juce
