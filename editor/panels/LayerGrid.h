#pragma once

#include "editor/Drawing.h"
#include "editor/panels/GridGeometry.h"
#include "processor/PluginProcessor.h"

#include <span>

namespace strikehold
{

/** Shows the kit as a grid. A cell flashes when its sample plays; a press auditions it, a drag moves it. */
class LayerGrid
{
public:
    explicit LayerGrid (NewProjectAudioProcessor& processorToUse) : processor (processorToUse) {}

    void setBounds (juce::Rectangle<int> layerPanelArea);

    /** All that drawLayerGrid() can touch. */
    juce::Rectangle<int> getArea() const noexcept;

    void drawLayerGrid (juce::Graphics& g, float curve);

    /** Flashes the cells of the voices that started in `frames`, and fades all flashes by one tick.
        Returns the area that changed.
    */
    juce::Rectangle<int> tick (std::span<const ScopeFrame> frames);

    // Each tells whether the picture changed.
    bool setDropHighlight (bool on) noexcept { return std::exchange (dropHighlight, on) != on; }
    bool setAltHover (bool on) noexcept { return std::exchange (altHover, on) != on; }
    bool mouseDown (juce::Point<float> position);
    bool mouseDrag (juce::Point<float> position);
    bool mouseUp();

    void cancelDrag() noexcept { drag.reset(); }

private:
    struct Cell
    {
        GridCell position;
        juce::Rectangle<float> bounds;
        float cellFlash = 0.0f;
        std::optional<Glow> glow, flashGlow; // made when first needed
    };

    struct Drag
    {
        GridCell source;
        std::optional<GridCell> target;
    };

    Cell& cellAt (GridCell cell) noexcept { return cells[(size_t) (cell.column + gridColumns * cell.row)]; }

    static void drawSampleCell (juce::Graphics& g, Cell& cell, juce::Colour colour);
    void drawHighlight (juce::Graphics& g) const;
    void drawDragMarks (juce::Graphics& g) const;

    NewProjectAudioProcessor& processor;
    GridGeometry geometry;
    std::array<Cell, gridColumns * gridRows> cells;
    std::optional<Drag> drag;
    bool dropHighlight = false; // files are being dragged over the panel
    bool altHover = false;      // a press now would clear the kit
};

} // namespace strikehold
