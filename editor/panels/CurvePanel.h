#pragma once

#include "editor/ChangeGesture.h"
#include "editor/Drawing.h"
#include "processor/PluginProcessor.h"

namespace strikehold
{

/** Plots the velocity curve. A vertical drag bends it; a double click straightens it. */
class CurvePanel
{
public:
    explicit CurvePanel (NewProjectAudioProcessor& processorToUse) : processor (processorToUse) {}

    void setBounds (juce::Rectangle<int> area);
    void drawCurvePanel (juce::Graphics& g, float curve);

    /** Tells whether the curve has changed, or been painted otherwise, since it last said so. */
    bool tick (float velocityCurve) noexcept;

    /** Tells whether the press was in the panel. */
    bool mouseDown (juce::Point<float> position, int numberOfClicks);
    void mouseDrag (juce::Point<float> position);
    void mouseUp() { drag.reset(); }

private:
    struct Plot
    {
        float curve;
        juce::Path path;
        Glow glow;
    };

    bool curvePanelContains (juce::Point<float> position) const noexcept
    {
        return curveArea.contains (position.toInt());
    }
    bool differsFromShown (float curve) const noexcept;
    void setCurveFromDrag (juce::Point<float> position);
    const Plot& getPlot (juce::Rectangle<float> plotArea, float curve);

    NewProjectAudioProcessor& processor;
    juce::Rectangle<int> curveArea;
    float shownVelocityCurve = 0.0f;
    bool paintedOtherCurve = false;
    std::optional<Plot> plot; // the last one drawn
    std::optional<ChangeGesture> drag;
};

} // namespace strikehold
