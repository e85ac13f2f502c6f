#pragma once

#include "editor/ChangeGesture.h"
#include "editor/Layout.h"
#include "editor/ShownValues.h"
#include "processor/PluginProcessor.h"

namespace strikehold
{

/** The parameters that have no knob, as painted cells, and a preview of the kit's polarity. */
class ControlStrip
{
public:
    explicit ControlStrip (NewProjectAudioProcessor& processorToUse) : processor (processorToUse) {}

    void setBounds (const StripLayout& newLayout) { layout = newLayout; }

    /** All that drawControlStrip() can touch: the cells' outlines straddle their edges. */
    juce::Rectangle<int> getArea() const noexcept { return layout.stripArea.expanded (1); }

    void drawControlStrip (juce::Graphics& g);

    /** Fetches the polarity preview anew. */
    void kitChanged();

    /** Tells whether the strip may show other values than these. */
    bool tick (const ParameterValues& values) noexcept;

    /** Tells whether the press was on a cell that can be worked. */
    bool mouseDown (juce::Point<float> position);
    void mouseDrag (juce::Point<float> position);
    void mouseUp() { filterDrag.reset(); }

private:
    /** The cell that contains the point; empty if there is none, and for the polarity preview. */
    juce::Rectangle<int> findStripCell (juce::Point<float> position) const noexcept;

    juce::RangedAudioParameter& getParameter (const char* id) const { return *processor.apvts.getParameter (id); }
    void cycleChoice (const char* id);
    void togglePhase();
    void setFilterFromDrag (float x);

    void drawPolarityCell (juce::Graphics& g, bool inverted) const;

    NewProjectAudioProcessor& processor;
    StripLayout layout;
    ShownValues<5> shownValues;

    SampleOverview overviewCopy {};
    int overviewCopyCount = 0;

    std::optional<ChangeGesture> filterDrag;
    juce::Rectangle<int> draggedCell;
};

} // namespace strikehold
