/*
 * Lays out the grid in a panel and converts between points, cells and samples. Drawing and
 * hit-testing agree because gridCellBounds() and findGridCell() read the same geometry from
 * layoutGrid(). Kits larger than the grid go through rescale() both ways, so several samples can
 * share a cell.
 */
#include "editor/panels/GridGeometry.h"

namespace strikehold
{
namespace
{

constexpr float cellAspectRatio = 1.62f;

int getRowsInUse (const LayerOutline& kit) noexcept
{
    return std::min (kit.maxVariants, gridRows);
}

/** Maps one of `fromCount` steps to the nearest of `toCount`, first to first and last to last. */
int rescale (int index, int fromCount, int toCount) noexcept
{
    // There is a single step on one side, and a `fromCount` of 1 would divide by zero.
    if (fromCount < 2 || toCount < 2)
        return 0;

    // From 12 columns to 24 layers, column 5 gives 5 / 11 * 23 = 10.45, so layer 10. Equal counts
    // leave the index as it is.
    return std::min (juce::roundToInt ((float) index / (float) (fromCount - 1) * (float) (toCount - 1)), toCount - 1);
}

/** Along one axis. A cell's far edge counts as inside. */
std::optional<int> findIndex (float offset, float cellSize, float gap, int count) noexcept
{
    // Rounds down, not towards zero, so that a point just before the first cell gets -1 and is
    // refused. With cells of 10 and gaps of 2, offset 23 has index 1 but lies 11 into it, which is
    // in the gap.
    const auto index = (int) std::floor (offset / (cellSize + gap));
    const auto within = offset - (float) index * (cellSize + gap);

    if (index < 0 || index >= count || within < 0.0f || within > cellSize)
        return {};

    return index;
}

} // namespace

GridGeometry layoutGrid (juce::Rectangle<int> panel) noexcept
{
    GridGeometry grid;
    const auto widthFor = [&grid] (float cellWidth) { return (cellWidth + grid.gap) * gridColumns + grid.gap; };
    const auto availableWidth = (float) std::max (panel.getWidth() - 6, 1);

    grid.x = (float) panel.getX() + 6.0f;
    grid.y = (float) panel.getY() + 4.0f;
    grid.height = (float) std::max (panel.getHeight() - 8, 0);
    grid.cellHeight = std::max ((grid.height - (gridRows + 1) * grid.gap) / gridRows, 1.0f);
    grid.cellWidth = grid.cellHeight * cellAspectRatio;

    // The height sets the cell size first. If the columns then do not fit, only the width shrinks
    // and the aspect ratio is given up.
    if (availableWidth < widthFor (grid.cellWidth))
        grid.cellWidth = std::max ((availableWidth - (gridColumns + 1) * grid.gap) / gridColumns, 1.0f);

    grid.width = widthFor (grid.cellWidth);
    return grid;
}

juce::Rectangle<float> gridCellBounds (const GridGeometry& grid, GridCell cell) noexcept
{
    return { grid.x + grid.gap + (float) cell.column * (grid.cellWidth + grid.gap),
             grid.y + grid.gap + (float) cell.row * (grid.cellHeight + grid.gap), grid.cellWidth, grid.cellHeight };
}

std::optional<GridCell> findGridCell (const GridGeometry& grid, juce::Point<float> point) noexcept
{
    if (! grid.getBounds().contains (point))
        return {};

    const auto column = findIndex (point.x - (grid.x + grid.gap), grid.cellWidth, grid.gap, gridColumns);
    const auto row = findIndex (point.y - (grid.y + grid.gap), grid.cellHeight, grid.gap, gridRows);

    if (! column || ! row)
        return {};

    return GridCell { *column, *row };
}

int getColumnsInUse (const LayerOutline& kit) noexcept
{
    return std::min (kit.numLayers, gridColumns);
}

std::optional<SamplePlace> mapCellToSample (const LayerOutline& kit, GridCell cell) noexcept
{
    const auto columns = getColumnsInUse (kit), rows = getRowsInUse (kit);

    if (cell.column >= columns || cell.row >= rows)
        return {};

    return SamplePlace { rescale (cell.column, columns, kit.numLayers), rescale (cell.row, rows, kit.maxVariants) };
}

GridCell mapSampleToCell (const LayerOutline& kit, SamplePlace place) noexcept
{
    // Not an exact inverse for a large kit: of 24 layers, layer 11 falls in column 5, which maps
    // back to layer 10.
    return { rescale (place.layer, kit.numLayers, getColumnsInUse (kit)),
             rescale (place.variant, kit.maxVariants, getRowsInUse (kit)) };
}

} // namespace strikehold
