#pragma once

#include "processor/library/LayerStats.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

// Where the layer grid's cells lie, and which sample each stands for.

namespace strikehold
{

constexpr int gridColumns = 12, gridRows = 5;

/** Columns are layers, soft to loud; rows are variants. */
struct GridCell
{
    bool operator== (const GridCell&) const = default;

    int column = 0, row = 0;
};

struct SamplePlace
{
    bool operator== (const SamplePlace&) const = default;

    int layer = 0, variant = 0;
};

struct GridGeometry
{
    juce::Rectangle<float> getBounds() const noexcept { return { x, y, width, height }; }

    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float cellWidth = 1.0f, cellHeight = 1.0f, gap = 2.0f;
};

GridGeometry layoutGrid (juce::Rectangle<int> panel) noexcept;
juce::Rectangle<float> gridCellBounds (const GridGeometry& grid, GridCell cell) noexcept;

/** A point in a gap finds no cell. */
std::optional<GridCell> findGridCell (const GridGeometry& grid, juce::Point<float> point) noexcept;

int getColumnsInUse (const LayerOutline& kit) noexcept;

/** Nothing for a cell outside the columns and rows in use. A kit larger than the grid is spread evenly over it.
    The layer may be an emptied one, and the variant one that its layer does not have.
*/
std::optional<SamplePlace> mapCellToSample (const LayerOutline& kit, GridCell cell) noexcept;
GridCell mapSampleToCell (const LayerOutline& kit, SamplePlace place) noexcept;

} // namespace strikehold
