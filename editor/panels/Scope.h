#pragma once

#include "editor/ShownValues.h"
#include "editor/panels/ScopeHistory.h"
#include "processor/engine/BlockSettings.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace strikehold
{

/** The recent input as a mirrored envelope, with the threshold, the hits and their retrigger windows. */
class Scope
{
public:
    void setBounds (juce::Rectangle<int> scopeArea);

    /** Takes in new frames and fades the leveling curves in or out. Tells whether the picture changed. */
    bool tick (std::span<const ScopeFrame> frames, const ParameterValues& values, bool showLeveling) noexcept;

    void drawScope (juce::Graphics& g, const ParameterValues& values, double sampleRate);

private:
    float along (int column) const noexcept { return (float) column / lastColumn; }

    void drawScale (juce::Graphics& g) const;
    void drawThreshold (juce::Graphics& g, float detail, float sensitivity) const;
    void shadeRetriggerWindows (float retriggerMs, double sampleRate) noexcept;
    void drawLevelTrace (juce::Graphics& g) const;
    void drawHitMarkers (juce::Graphics& g) const;
    void drawLevelingCurves (juce::Graphics& g) const;
    void drawEdgeShading (juce::Graphics& g) const;

    juce::Path buildPeakCurvePath (float (ScopeHistory::*getPeak) (float) const) const;

    ScopeHistory history;
    float selectionFade = 0.0f;
    ShownValues<3> shownValues;

    juce::Rectangle<float> area;
    float midY = 0.0f, halfHeight = 0.0f; // the envelope's centre, and its reach at full scale
    float lastColumn = 1.0f;
    std::vector<float> shade; // for each column: 1 at a hit, 0 from the end of its retrigger window
};

} // namespace strikehold
