#pragma once

#include "editor/Drawing.h"
#include "editor/Layout.h"
#include "editor/widgets/AnimatedKnobSlider.h"
#include "editor/widgets/KnobLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace strikehold
{

/** The six knobs with their captions, as children of the window. A click on LEVELING selects it. */
class KnobRow
{
public:
    KnobRow (juce::Component& windowToUse, juce::AudioProcessorValueTreeState& apvts);

    void setBounds (const KnobSlots& slots);

    /** Moves the animations on and repaints the knobs that changed. */
    void tick();

    bool isLevelingSelected() const noexcept { return selectedKnob != nullptr; }
    juce::Font getCaptionFont() const { return thresholdKnob.caption.getFont(); }

    /** The three bars under LEVELING that show it can be clicked. */
    void drawLevelingMarker (juce::Graphics& g) const;
    juce::Rectangle<int> getLevelingMarkerArea() const;

private:
    struct Knob
    {
        Knob (KnobRow& row, juce::AudioProcessorValueTreeState& apvts, const char* id, const char* captionText);
        ~Knob();

        juce::RangedAudioParameter& parameter;
        juce::Label caption;
        AnimatedKnobSlider slider;
        juce::SliderParameterAttachment attachment { parameter, slider };
    };

    void toggleSelectedKnob (AnimatedKnobSlider& knob) noexcept;
    juce::Rectangle<int> getMarkerBar (size_t index) const;

    juce::Component& window;
    KnobLookAndFeel knobLookAndFeel; // outlives the knobs
    Knob thresholdKnob, depthKnob, holdKnob, levelingKnob, mixKnob, outputKnob;
    const std::array<Knob*, 6> knobs { &thresholdKnob, &depthKnob, &holdKnob, &levelingKnob, &mixKnob, &outputKnob };

    const AnimatedKnobSlider* selectedKnob = nullptr;
    std::array<Glow, 3> markerGlows;
};

} // namespace strikehold
