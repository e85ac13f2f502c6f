/*
 * Computes the position of everything in the window and in the sample browser from sizes alone,
 * without touching a component. Layout::forSize works from the top down, as the curve's place
 * follows from the grid, the strip's from the curve, and the scope takes the height left over. The
 * examples here use a window of 860 x 420.
 */
#include "editor/Layout.h"

#include "editor/panels/GridGeometry.h"

namespace strikehold
{
namespace
{

using Rectangle = juce::Rectangle<int>;

constexpr int gap = 4;

Rectangle curvePanelBounds (Rectangle panel)
{
    const auto grid = layoutGrid (panel);
    return { juce::roundToInt (grid.x + grid.width) + 12, panel.getY() + 6, 120, 54 };
}

StripLayout layoutStrip (Rectangle area)
{
    // The two gaps come off before dividing: an area 308 wide gives cells of 100 at offsets 0, 104
    // and 208. A height of 54 gives two rows of 25.
    const auto width = std::max (30, (area.getWidth() - 2 * gap) / 3);
    const auto height = std::max (16, (area.getHeight() - gap) / 2);

    const auto cell = [&] (int column, int row)
    { return Rectangle (area.getX() + column * (width + gap), area.getY() + row * (height + gap), width, height); };

    // The cells go row by row, in the order in which StripLayout declares them.
    return { area, cell (0, 0), cell (1, 0), cell (2, 0), cell (0, 1), cell (1, 1), cell (2, 1) };
}

KnobSlot placeKnob (Rectangle slot, int windowHeight)
{
    // The knob ends 28 pixels above the window's bottom and the caption starts 39 above it, so the
    // caption overlaps the knob's lowest 11 pixels.
    return { { slot.getCentreX() - 39, windowHeight - 107, 79, 79 },
             { slot.getX(), windowHeight - 39, slot.getWidth(), 24 } };
}

KnobSlots layoutKnobs (int width, int height)
{
    KnobSlots slots;
    auto row = Rectangle (24, 0, std::max (0, width - 48), height);
    // Of a row 812 wide each of the six slots gets 135, and the remaining 2 pixels stay empty at
    // the right.
    const auto slotWidth = row.getWidth() / (int) slots.size();

    for (auto& slot : slots)
        slot = placeKnob (row.removeFromLeft (slotWidth), height);

    return slots;
}

/** The browser's buttons are narrower than the window's, to go with their smaller text. */
int scaledButtonWidth (int width)
{
    return std::max (18, juce::roundToInt (0.8f * (float) width));
}

} // namespace

Layout Layout::forSize (int width, int height)
{
    Layout layout;

    layout.bypassButton = { width - 203, 24, 80, 23 };
    layout.loadSampleButton = { width - 117, 24, 80, 23 };
    layout.phaseButton = { width - 146, 24, 23, 23 };
    layout.sampleLabel = { width - 289, 46, 252, 16 };

    const auto panel = layout.layerPanelArea = { 0, 70, width, 66 };
    const auto curve = layout.curveArea = curvePanelBounds (panel);
    // Starting 10 after the curve and 16 narrower than the rest leaves 6 pixels free at the
    // window's right edge, unless the minimum width applies.
    layout.strip =
        layoutStrip ({ curve.getRight() + 10, panel.getY() + 6, std::max (120, width - curve.getRight() - 16), 54 });

    // The 128 pixels below belong to the knobs: 420 - 136 - 128 leaves the scope 156.
    layout.scopeArea = { 0, panel.getBottom(), width, std::max (1, height - panel.getBottom() - 128) };
    layout.overlayArea = layout.browserArea = layout.scopeArea.getUnion (panel);

    layout.knobs = layoutKnobs (width, height);
    const auto lastKnob = layout.knobs.back().knob;
    // Ten pixels after the last knob would be 816, but the limit of 860 - 52 = 808 keeps the
    // meters inside the window.
    layout.meterArea = { std::min (lastKnob.getRight() + 10, width - 52), lastKnob.getCentreY() - 54, 46, 108 };

    return layout;
}

BrowserLayout layoutBrowser (Rectangle browserArea)
{
    BrowserLayout layout;
    auto inner = browserArea.reduced (8);

    // Each removal shortens the row for the next, so the order of these lines is the order on
    // screen. Cancel is cut from the right before load and thus lies outermost.
    auto top = inner.removeFromTop (22);
    layout.title = top.removeFromLeft (126);
    layout.back = top.removeFromLeft (scaledButtonWidth (26));
    layout.up = top.removeFromLeft (scaledButtonWidth (40));
    layout.home = top.removeFromLeft (scaledButtonWidth (52));
    layout.preview = top.removeFromLeft (scaledButtonWidth (74));
    layout.add = top.removeFromLeft (scaledButtonWidth (60));
    layout.remove = top.removeFromLeft (scaledButtonWidth (86));
    layout.clear = top.removeFromLeft (scaledButtonWidth (58));
    layout.cancel = top.removeFromRight (scaledButtonWidth (92));
    top.removeFromRight (gap);
    layout.load = top.removeFromRight (scaledButtonWidth (84));

    inner.removeFromTop (6);
    // Inside the margins 844 pixels remain: 620 for the columns, which makes four of 152 with
    // three gaps, and 224 for the bin with the gap before it.
    auto columns = inner.removeFromLeft (std::max (inner.getWidth() - 224, 200));
    const auto columnWidth = std::max ((columns.getWidth() - 3 * gap) / 4, 64);

    for (auto& column : layout.columns)
    {
        column = columns.removeFromLeft (columnWidth);
        columns.removeFromLeft (gap);
    }

    inner.removeFromLeft (gap);
    layout.binLabel = inner.removeFromTop (18).removeFromLeft (80);
    layout.binList = inner;

    return layout;
}

} // namespace strikehold
