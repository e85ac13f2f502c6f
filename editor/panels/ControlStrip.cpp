/*
 * Paints parameters as cells and turns presses on them into parameter changes. A press on a choice
 * or phase cell acts at once, while one on a filter cell opens a gesture in filterDrag that
 * mouseDrag() feeds and mouseUp() ends. Each paint of the strip notes its values in shownValues,
 * and tick() holds the current ones against them. The polarity preview comes from a copy that
 * kitChanged() refreshes.
 */
#include "editor/panels/ControlStrip.h"

#include "editor/Drawing.h"

namespace strikehold
{
namespace
{

namespace style = theme::strip;

constexpr int captionHeight = 8;
constexpr int dragMargin = 8; // at either end of a filter cell, where the value is already at its limit

// Both tick() and drawControlStrip() must pick their values through here, so that like is compared
// with like. A further parameter in the strip needs a place here and a larger count in
// shownValues.
std::array<float, 5> pickShown (const ParameterValues& values) noexcept
{
    return { values.rrMode, values.rrReset, values.phaseInvert, values.inputHPF, values.inputLPF };
}

const char* wordFor (float index, std::array<const char*, 3> words)
{
    // The index arrives as a float, so it is rounded, then clamped to keep the lookup inside the
    // array: 0.9 gives the second word, 5 the last.
    return words[(size_t) std::clamp (juce::roundToInt (index), 0, 2)];
}

void drawCellFrame (juce::Graphics& g, juce::Rectangle<int> cell, juce::Colour outline)
{
    constexpr float cornerSize = 3.0f;

    g.setColour (style::cellBacking);
    g.fillRoundedRectangle (cell.toFloat(), cornerSize);
    g.setColour (outline);
    g.drawRoundedRectangle (cell.toFloat(), cornerSize, 1.0f);
}

/** Returns the part of the cell that is left below the caption. */
juce::Rectangle<int> drawCaption (juce::Graphics& g, juce::Rectangle<int> cell, const char* caption)
{
    g.setColour (style::caption);
    g.setFont (theme::plainFont (style::captionFontHeight));
    g.drawFittedText (caption, cell.removeFromTop (captionHeight), juce::Justification::centred, 1);
    return cell;
}

void drawChoiceCell (juce::Graphics& g, juce::Rectangle<int> cell, const char* caption, const char* word,
                     bool highlighted)
{
    drawCellFrame (g, cell, highlighted ? style::accent : style::frame);
    const auto rest = drawCaption (g, cell, caption);

    g.setColour (style::text);
    g.setFont (theme::boldFont (style::choiceFontHeight));
    g.drawFittedText (word, rest, juce::Justification::centred, 1, 0.8f);
}

// Draws the text twice: first across the whole cell, then in a second colour clipped to the bar,
// so that a letter changes colour just where the bar's end crosses it. `position` runs from 0 to
// 1; at 0.25 an inner width of 40 gives a bar of 10.
void drawFilterCell (juce::Graphics& g, juce::Rectangle<int> cell, const char* caption, const juce::String& text,
                     float position)
{
    drawCellFrame (g, cell, style::frame);
    const auto inner = drawCaption (g, cell, caption).reduced (4, 3);
    const auto bar = inner.withWidth (juce::roundToInt ((float) inner.getWidth() * position));

    const auto drawValue = [&] (juce::Colour colour)
    {
        g.setColour (colour);
        g.drawFittedText (text, inner, juce::Justification::centred, 1, 1.0f);
    };

    g.setColour (style::bar);
    g.fillRect (bar);
    // The font follows the cell's height within limits: 15 high gives 9.3, rounded to 9.
    g.setFont (
        theme::boldFont ((float) juce::roundToInt (std::clamp ((float) inner.getHeight() * 0.62f, 8.0f, 13.0f))));
    drawValue (style::text);

    // Undoes the clip on return; without it, whatever is painted next would be cut to this bar.
    const juce::Graphics::ScopedSaveState saved (g);

    // False when nothing of the bar is left to paint, as at position 0.
    if (g.reduceClipRegion (bar))
        drawValue (style::textOnBar);
}

} // namespace

void ControlStrip::kitChanged()
{
    // Until the first call the count is 0, and the preview shows its centre line alone.
    overviewCopyCount = processor.copySampleOverview (overviewCopy.data(), (int) overviewCopy.size());
}

bool ControlStrip::tick (const ParameterValues& values) noexcept
{
    return shownValues.tick (pickShown (values));
}

//==============================================================================
juce::Rectangle<int> ControlStrip::findStripCell (juce::Point<float> position) const noexcept
{
    for (const auto& cell : { layout.rrModeCell, layout.rrResetCell, layout.phaseCell, layout.hpfCell, layout.lpfCell })
        if (cell.contains (position.toInt()))
            return cell;

    return {};
}

bool ControlStrip::mouseDown (juce::Point<float> position)
{
    const auto cell = findStripCell (position);

    if (cell.isEmpty())
        return false;

    // Cells are told apart by their bounds, so the layout must give each one its own.
    if (cell == layout.rrModeCell)
    {
        cycleChoice (ParameterIds::rrMode);
    }
    else if (cell == layout.rrResetCell)
    {
        cycleChoice (ParameterIds::rrReset);
    }
    else if (cell == layout.phaseCell)
    {
        togglePhase();
    }
    else
    {
        // Must be set before setFilterFromDrag(), which measures the position against it. The
        // press itself already sets the value, without waiting for a movement.
        draggedCell = cell;
        filterDrag.emplace (getParameter (cell == layout.hpfCell ? ParameterIds::inputHPF : ParameterIds::inputLPF));
        setFilterFromDrag (position.x);
    }

    return true;
}

void ControlStrip::mouseDrag (juce::Point<float> position)
{
    // Empty unless the press was on a filter cell. The pointer may leave the cell during the drag,
    // as only its x counts.
    if (filterDrag)
        setFilterFromDrag (position.x);
}

void ControlStrip::cycleChoice (const char* id)
{
    // Casting to a reference throws if the parameter is of another type, so `id` must name a
    // choice parameter.
    auto& choice = dynamic_cast<juce::AudioParameterChoice&> (getParameter (id));
    // Wraps after the last choice: with three, index 2 gives (2 + 1) % 3 = 0. The gesture is a
    // temporary and ends with this statement.
    ChangeGesture (choice).setPlain ((float) ((choice.getIndex() + 1) % choice.choices.size()));
}

void ControlStrip::togglePhase()
{
    auto& phase = getParameter (ParameterIds::phaseInvert);
    ChangeGesture (phase).setNormalised (phase.getValue() < 0.5f ? 1.0f : 0.0f);
}

void ControlStrip::setFilterFromDrag (float x)
{
    // Needs an open gesture. For a cell 66 wide at x = 100, the span runs from 108 to 158: x = 133
    // gives 0.5, and 108 or less gives 0.
    const auto span = draggedCell.reduced (dragMargin, 0).toFloat();
    filterDrag->setNormalised (std::clamp ((x - span.getX()) / span.getWidth(), 0.0f, 1.0f));
}

//==============================================================================
void ControlStrip::drawControlStrip (juce::Graphics& g)
{
    if (! g.clipRegionIntersects (getArea()))
        return;

    // Read once, so that the values noted are the ones painted. A paint that misses the strip has
    // returned by now and notes nothing.
    const auto values = processor.getParameterValues();
    shownValues.notePaint (pickShown (values));

    const auto inverted = values.phaseInvert > 0.5f;
    // Brings the plain value to the 0 to 1 scale that the bar is drawn in and the drag sets.
    const auto highPassPosition = getParameter (ParameterIds::inputHPF).convertTo0to1 (values.inputHPF);
    const auto lowPassPosition = getParameter (ParameterIds::inputLPF).convertTo0to1 (values.inputLPF);

    g.setColour (style::backing);
    g.fillRect (layout.stripArea);

    drawChoiceCell (g, layout.rrModeCell, "RR MODE", wordFor (values.rrMode, { "CYCLE", "RANDOM", "NOREP" }), false);
    drawChoiceCell (g, layout.rrResetCell, "RR RESET", wordFor (values.rrReset, { "OFF", "HOST", "TIMEOUT" }), false);
    drawChoiceCell (g, layout.phaseCell, "PHASE", inverted ? "ON" : "OFF", inverted);
    drawFilterCell (g, layout.hpfCell, "HPF", highPassToText (values.inputHPF), highPassPosition);
    drawFilterCell (g, layout.lpfCell, "LPF", lowPassToText (values.inputLPF), lowPassPosition);
    drawPolarityCell (g, inverted);
}

void ControlStrip::drawPolarityCell (juce::Graphics& g, bool inverted) const
{
    const auto inner = layout.polarityCell.reduced (5, 4);

    drawCellFrame (g, layout.polarityCell, style::frame);
    g.setColour (style::centreLine);
    g.fillRect (inner.getX(), inner.getCentreY(), inner.getWidth(), 1);

    // A line needs two points, and with one pointAt() would divide by zero.
    if (overviewCopyCount < 2)
        return;

    // A negative swing mirrors the trace about the centre line. Since y grows downwards, pointAt()
    // subtracts: at an inner height of 20, a value of 1 lies 9 above the centre, or 9 below it
    // when inverted.
    const auto swing = (inverted ? -1.0f : 1.0f) * ((float) inner.getHeight() * 0.45f);

    const auto pointAt = [&] (int i)
    {
        return juce::Point ((float) inner.getX()
                                + (float) i / (float) (overviewCopyCount - 1) * (float) inner.getWidth(),
                            (float) inner.getCentreY() - overviewCopy[(size_t) i] * swing);
    };

    const auto trace = makePolyline (overviewCopyCount, pointAt);

    // The wide stroke goes first, so that the thin line stays on top of it.
    g.setColour (style::traceGlow);
    g.strokePath (trace, { 2.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    g.setColour (style::trace);
    g.strokePath (trace, juce::PathStrokeType (1.1f));
}

} // namespace strikehold
