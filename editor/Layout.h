#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace strikehold
{

/** The control strip's cells: three columns, two rows. */
struct StripLayout
{
    juce::Rectangle<int> stripArea, rrModeCell, rrResetCell, phaseCell, hpfCell, lpfCell, polarityCell;
};

struct KnobSlot
{
    juce::Rectangle<int> knob, caption;
};

using KnobSlots = std::array<KnobSlot, 6>;

struct BrowserLayout
{
    juce::Rectangle<int> title, back, up, home, preview, add, remove, clear, load, cancel;
    std::array<juce::Rectangle<int>, 4> columns;
    juce::Rectangle<int> binLabel, binList;
};

/** Where everything lies in a window of a given size. */
struct Layout
{
    static Layout forSize (int width, int height);

    juce::Rectangle<int> bypassButton, loadSampleButton, phaseButton, sampleLabel;
    juce::Rectangle<int> layerPanelArea; // the band of the grid, the curve and the strip; also the drop zone
    juce::Rectangle<int> curveArea;
    StripLayout strip;
    juce::Rectangle<int> scopeArea;
    juce::Rectangle<int> overlayArea; // what the about panel covers
    juce::Rectangle<int> browserArea;
    KnobSlots knobs;
    juce::Rectangle<int> meterArea;
};

BrowserLayout layoutBrowser (juce::Rectangle<int> browserArea);

} // namespace strikehold
