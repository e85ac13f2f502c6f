/*
 * Paints the kit's samples as cells coloured by the velocity curve, and handles auditioning and
 * moving them. A press fills `drag`, mouseDrag() updates its target, and mouseUp() asks the
 * processor for the move. Meanwhile tick() lights the cells of started voices and fades them. The
 * kit's outline is fetched from the processor at each use; the cells keep only their place, flash
 * and glows.
 */
#include "editor/panels/LayerGrid.h"

#include "editor/Animation.h"
#include "processor/engine/Mappings.h"

namespace strikehold
{
namespace
{

namespace style = theme::grid;

constexpr float flashFallPerTick = 0.05f;
constexpr int glowRadius = 3, flashGlowRadius = 4;

juce::Rectangle<int> withRoomForGlow (juce::Rectangle<float> bounds) noexcept
{
    // Uses the larger of the two radii, so the area covers either glow.
    return bounds.getSmallestIntegerContainer().expanded (flashGlowRadius);
}

/** The sample that a cell shows; nothing in the column of an emptied layer. */
std::optional<SamplePlace> findShownSample (const LayerOutline& kit, GridCell cell) noexcept
{
    const auto place = mapCellToSample (kit, cell);
    // The place is tested first, because its layer is the index into holdsSamples.
    return place && kit.holdsSamples[(size_t) place->layer] ? place : std::nullopt;
}

void drawGlow (juce::Graphics& g, std::optional<Glow>& glow, juce::Rectangle<float> shape, int radius,
               juce::Colour colour)
{
    // Shape and radius count only on the first call; later ones change just the colour. A cell
    // whose bounds change must therefore drop its glows.
    if (! glow)
        glow = Glow::around (shape, radius);

    glow->draw (g, colour);
}

} // namespace

void LayerGrid::setBounds (juce::Rectangle<int> layerPanelArea)
{
    geometry = layoutGrid (layerPanelArea);

    // Replaces whole cells, which also clears the flashes and the glows made for the old bounds.
    for (int row = 0; row < gridRows; ++row)
        for (int column = 0; column < gridColumns; ++column)
            cellAt ({ column, row }) = { { column, row }, gridCellBounds (geometry, { column, row }), 0.0f, {}, {} };
}

juce::Rectangle<int> LayerGrid::getArea() const noexcept
{
    return withRoomForGlow (geometry.getBounds());
}

juce::Rectangle<int> LayerGrid::tick (std::span<const ScopeFrame> frames)
{
    // Runs before the fade below, so a new flash is at 0.95 when this returns and is gone after
    // about 20 ticks.
    for (const auto& frame : frames)
        if (frame.voiceStarted)
            cellAt (mapSampleToCell (processor.getLayerOutline(), { frame.layer, frame.variant })).cellFlash = 1.0f;

    juce::Rectangle<int> changed;

    for (auto& cell : cells)
    {
        // A flash that reaches 0 in this tick still adds its area, so that the cell is painted
        // once more without it.
        if (cell.cellFlash > 0.0f)
        {
            cell.cellFlash = std::max (cell.cellFlash - flashFallPerTick, 0.0f);
            changed = changed.getUnion (withRoomForGlow (cell.bounds));
        }
    }

    return changed;
}

//==============================================================================
bool LayerGrid::mouseDown (juce::Point<float> position)
{
    const auto cell = findGridCell (geometry, position);
    const auto sample = cell ? findShownSample (processor.getLayerOutline(), *cell) : std::nullopt;

    if (! sample)
        return false;

    processor.requestAudition (sample->layer, sample->variant);
    // Lights the cell at once, without waiting for the voice to turn up in tick().
    cellAt (*cell).cellFlash = 1.0f;
    // The target starts as the source, so a click without a drag moves nothing.
    drag = Drag { *cell, cell };
    return true;
}

bool LayerGrid::mouseDrag (juce::Point<float> position)
{
    // Becomes empty over a gap or outside the grid, and a release there leaves the kit as it is.
    if (drag)
        drag->target = findGridCell (geometry, position);

    return drag.has_value();
}

bool LayerGrid::mouseUp()
{
    const auto finished = std::exchange (drag, std::nullopt);

    if (finished && finished->target && finished->target != finished->source)
    {
        const auto kit = processor.getLayerOutline();
        // Looks both cells up in the outline as it is now, which may have changed since the press.
        // An emptied layer is accepted as a target here, unlike in findShownSample().
        const auto from = mapCellToSample (kit, finished->source), to = mapCellToSample (kit, *finished->target);

        if (from && to)
            processor.moveSample (from->layer, from->variant, to->layer, to->variant);
    }

    return finished.has_value();
}

//==============================================================================
void LayerGrid::drawLayerGrid (juce::Graphics& g, float curve)
{
    if (! g.clipRegionIntersects (getArea()))
        return;

    const auto kit = processor.getLayerOutline();
    // At least 1, so that a kit with one layer does not divide by zero; its column then stands at
    // velocity 0.
    const auto lastColumn = (float) std::max (getColumnsInUse (kit) - 1, 1);

    for (auto& cell : cells)
    {
        if (! g.clipRegionIntersects (withRoomForGlow (cell.bounds)))
            continue;

        g.setColour (style::cellBase);
        g.fillRect (cell.bounds);

        if (findShownSample (kit, cell.position))
        {
            // The columns in use span velocities 0 to 1: with five of them, column 2 stands at 2 /
            // 4 = 0.5 before the curve is applied.
            const auto loudness = applyVelocityCurve ((float) cell.position.column / lastColumn, curve);
            drawSampleCell (g, cell, style::soft.interpolatedWith (style::loud, loudness));
        }
        else
        {
            g.setColour (style::emptyOutline);
            g.drawRect (cell.bounds, 1.0f);
        }
    }

    // Painted after the cells, which would otherwise cover these outlines.
    drawHighlight (g);
    drawDragMarks (g);
}

void LayerGrid::drawSampleCell (juce::Graphics& g, Cell& cell, juce::Colour colour)
{
    const auto inner = cell.bounds.reduced (0.8f);
    drawGlow (g, cell.glow, inner, glowRadius, colour.withMultipliedAlpha (0.6f));
    g.setColour (colour.withMultipliedAlpha (0.28f));
    g.fillRect (inner);
    g.setColour (colour.withMultipliedAlpha (0.85f));
    g.drawRect (cell.bounds, 1.0f);

    if (cell.cellFlash <= imperceptible)
        return;

    const auto lit = cell.bounds.reduced (1.0f);
    const auto flashColour = colour.interpolatedWith (style::flashTint, 0.35f);
    // The flash acts through the colour's alpha alone, so one cached glow serves the whole fade.
    drawGlow (g, cell.flashGlow, lit, flashGlowRadius, flashColour.withMultipliedAlpha (0.8f * cell.cellFlash));
    g.setColour (flashColour.withMultipliedAlpha (0.35f * cell.cellFlash));
    g.fillRect (lit);
}

void LayerGrid::drawHighlight (juce::Graphics& g) const
{
    if (! dropHighlight && ! altHover)
        return;

    // The drop outline wins when both flags are set.
    g.setColour (dropHighlight ? style::dropOutline : style::clearOutline);
    g.drawRect (geometry.getBounds().reduced (1.0f).toNearestInt(), 1);
}

void LayerGrid::drawDragMarks (juce::Graphics& g) const
{
    const auto mark = [&] (GridCell cell, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawRect (gridCellBounds (geometry, cell).expanded (1.5f), 1.2f);
    };

    if (drag)
        mark (drag->source, style::dragSource);

    // Painted last, so it covers the source's mark while both are the same cell.
    if (drag && drag->target)
        mark (*drag->target, style::dragTarget);
}

} // namespace strikehold
