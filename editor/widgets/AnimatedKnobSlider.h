#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace strikehold
{

/** A slider that carries two animation values for KnobLookAndFeel, and tells a click from a drag. */
struct AnimatedKnobSlider final : juce::Slider
{
    void mouseDown (const juce::MouseEvent& event) override
    {
        pressedWithoutDrag = true;
        Slider::mouseDown (event);
    }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (event.getDistanceFromDragStart() > longestClickDistance)
            pressedWithoutDrag = false;

        Slider::mouseDrag (event);
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        Slider::mouseUp (event);

        if (std::exchange (pressedWithoutDrag, false) && onClick != nullptr)
            onClick (*this);
    }

    float hoverAmount = 0.0f, selectAmount = 0.0f; // 0..1
    std::function<void (AnimatedKnobSlider&)> onClick;

private:
    static constexpr int longestClickDistance = 3; // pixels

    bool pressedWithoutDrag = false;
};

} // namespace strikehold
