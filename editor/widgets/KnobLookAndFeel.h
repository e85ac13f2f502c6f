#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace strikehold
{

/** Two thin arcs and a dot. They brighten and show the value under the mouse, and turn red while selected. */
struct KnobLookAndFeel final : juce::LookAndFeel_V4
{
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider& slider) override;
};

} // namespace strikehold
