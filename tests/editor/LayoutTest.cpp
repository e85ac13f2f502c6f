/*
 * Pins the positions and sizes of the window's parts in pixels. The first test reads the bounds of
 * the real widgets in an open window, and the second asks Layout directly, also for a size other
 * than the window's 700 by 400. Other tests click and read pixels at fixed positions, so a change
 * here also affects them.
 */
#include "tests/editor/WindowFixture.h"

namespace strikehold::test
{
namespace
{

using Geometry = WindowFixture;

TEST_F (Geometry, ofTheWidgets)
{
    EXPECT_EQ (window->editor->getLocalBounds(), Area (700, 400));
    EXPECT_FALSE (window->button ("").isVisible()); // the phase button

    const std::pair<const char*, Area> buttons[] {
        { "BYPASS", { 497, 24, 80, 23 } }, { "LOAD SAMPLE", { 583, 24, 80, 23 } }, { "<", { 134, 78, 21, 22 } },
        { "UP", { 155, 78, 32, 22 } },     { "HOME", { 187, 78, 42, 22 } },        { "PREVIEW", { 229, 78, 59, 22 } },
        { "ADD >", { 288, 78, 48, 22 } },  { "< REMOVE", { 336, 78, 69, 22 } },    { "CLEAR", { 405, 78, 46, 22 } },
        { "LOAD", { 547, 78, 67, 22 } },   { "CANCEL", { 618, 78, 74, 22 } }
    };

    for (const auto& [text, bounds] : buttons)
        EXPECT_EQ (window->button (text).getBounds(), bounds) << text;

    // Knobs and labels share a step of 108 pixels. The last knob starts at 39 + 5 * 108 = 579.
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ (window->findAll<juce::Slider>()[(size_t) i]->getBounds(), Area (39 + 108 * i, 293, 79, 79));
        EXPECT_EQ (window->findAll<juce::Label>()[(size_t) i]->getBounds(), Area (24 + 108 * i, 361, 108, 24));
    }

    // The order matters as well as the bounds: the browser tests take index 3 as the file list and
    // index 4 as the bin.
    EXPECT_THAT (pluck (window->findAll<juce::ListBox>(), &juce::Component::getBounds),
                 ElementsAre (Area (8, 106, 112, 158), Area (124, 106, 112, 158), Area (240, 106, 112, 158),
                              Area (356, 106, 112, 158), Area (472, 124, 220, 140)));
}

TEST_F (Geometry, ofThePaintedRegions)
{
    const auto shipped = Layout::forSize (700, 400);
    EXPECT_EQ (shipped.curveArea, Area (223, 76, 120, 54));
    EXPECT_EQ (shipped.strip.rrModeCell, Area (353, 76, 111, 25));
    EXPECT_EQ (shipped.strip.polarityCell, Area (583, 105, 111, 25));
    EXPECT_EQ (shipped.overlayArea, Area (0, 70, 700, 202));
    EXPECT_EQ (shipped.meterArea, Area (648, 278, 46, 108));

    // With 160 more pixels across and 20 more down, the strip grows in width alone, to 860 - 353 -
    // 6 = 501. The meters keep their size and move with the lower right corner, from 648 to 808
    // and from 278 to 298.
    const auto withoutArtwork = Layout::forSize (860, 420);
    EXPECT_EQ (withoutArtwork.strip.stripArea, Area (353, 76, 501, 54));
    EXPECT_EQ (withoutArtwork.scopeArea, Area (0, 136, 860, 156));
    EXPECT_EQ (withoutArtwork.meterArea, Area (808, 298, 46, 108));
}

} // namespace
} // namespace strikehold::test
