#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace strikehold
{

/** A gold outline with gold capitals, dim while a toggle is off. */
struct ControlButtonLookAndFeel final : juce::LookAndFeel_V4
{
    /** A button with this component ID shows the phase symbol instead of its text. */
    static constexpr auto phaseButtonId = "phaseButton";

    /** A button with this component property set gets smaller text. */
    static constexpr auto smallTextProperty = "browserSmallText";

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down) override;
};

} // namespace strikehold
