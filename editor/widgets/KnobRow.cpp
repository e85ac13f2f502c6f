/*
 * Builds the six captioned knobs, ties them to their parameters and runs their hover and selection
 * animations. The knobs are children of the window, which also receives the repaints. A click on
 * LEVELING only changes `selectedKnob`, and the following calls of tick() carry the change into
 * what is drawn. setBounds() must run before the marker is drawn, since the marker hangs from the
 * caption's position.
 */
#include "editor/widgets/KnobRow.h"

#include "editor/Animation.h"
#include "processor/Parameters.h"

namespace strikehold
{
namespace
{

namespace style = theme::knob;

constexpr int markerGlowRadius = 2;

void styleKnob (juce::Slider& knob)
{
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, style::outline);
    knob.setColour (juce::Slider::rotarySliderFillColourId, style::value);
    knob.setColour (juce::Slider::thumbColourId, style::thumb);
}

void styleCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::textColourId, style::caption);
    // A font height of 15 becomes 10.
    caption.setFont (caption.getFont().withHeight (std::round (caption.getFont().getHeight() / 1.5f)));
}

bool animateKnobHover (AnimatedKnobSlider& knob)
{
    // Stays true while a drag takes the mouse outside the knob, so its readout does not fade in
    // mid-drag.
    const auto hovered = knob.isMouseOverOrDragging();
    return ease (knob.hoverAmount, hovered, hovered ? 0.12f : 0.06f);
}

bool animateKnobSelection (AnimatedKnobSlider& knob, bool selected)
{
    return ease (knob.selectAmount, selected, 0.18f);
}

} // namespace

// Runs while the row is still being built, so it may use only the row's members declared before
// the knobs: the window and the look-and-feel. The ID must exist in the tree, because the result
// of getParameter() is dereferenced unchecked. The attachment is already connected when this body
// starts.
KnobRow::Knob::Knob (KnobRow& row, juce::AudioProcessorValueTreeState& apvts, const char* id, const char* captionText)
    : parameter (*apvts.getParameter (id))
{
    styleCaption (caption, captionText);
    styleKnob (slider);
    slider.setLookAndFeel (&row.knobLookAndFeel);

    row.window.addAndMakeVisible (caption);
    row.window.addAndMakeVisible (slider);
}

// The body runs before the members are destroyed, so the slider can still tell whether it is being
// dragged.
KnobRow::Knob::~Knob()
{
    // The attachment would not live to hear the end of a drag that the closing window cuts short.
    if (slider.getThumbBeingDragged() >= 0)
        parameter.endChangeGesture();
}

KnobRow::KnobRow (juce::Component& windowToUse, juce::AudioProcessorValueTreeState& apvts)
    : window (windowToUse),
      thresholdKnob (*this, apvts, ParameterIds::detail, "THRESHOLD"),
      depthKnob (*this, apvts, ParameterIds::sensitivity, "DEPTH"),
      holdKnob (*this, apvts, ParameterIds::retrigger, "HOLD"),
      levelingKnob (*this, apvts, ParameterIds::leveling, "LEVELING"),
      mixKnob (*this, apvts, ParameterIds::mix, "MIX"),
      outputKnob (*this, apvts, ParameterIds::output, "OUTPUT")
{
    // No other knob gets a click handler, which is why isLevelingSelected() needs only to test for
    // null.
    levelingKnob.slider.onClick = [this] (AnimatedKnobSlider& knob) { toggleSelectedKnob (knob); };
}

void KnobRow::setBounds (const KnobSlots& slots)
{
    // The slots must come in the same order as `knobs`.
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        knobs[i]->slider.setBounds (slots[i].knob);
        knobs[i]->caption.setBounds (slots[i].caption);
    }

    // Has to follow the loop above, because getMarkerBar() reads the new bounds of the LEVELING
    // caption.
    for (size_t i = 0; i < markerGlows.size(); ++i)
        markerGlows[i] = Glow::around (getMarkerBar (i).toFloat(), markerGlowRadius);
}

void KnobRow::tick()
{
    for (auto* knob : knobs)
    {
        const auto hoverMoved = animateKnobHover (knob->slider);
        // Kept apart from the test below, where `||` would hold up the selection fade while the
        // hover moves.
        const auto selectionMoved = animateKnobSelection (knob->slider, &knob->slider == selectedKnob);

        if (hoverMoved || selectionMoved)
            window.repaint (knob->slider.getBounds().expanded (4));
    }
}

void KnobRow::toggleSelectedKnob (AnimatedKnobSlider& knob) noexcept
{
    // A second click on the selected knob clears the selection.
    selectedKnob = selectedKnob == &knob ? nullptr : &knob;
}

juce::Rectangle<int> KnobRow::getMarkerBar (size_t index) const
{
    const auto caption = levelingKnob.caption.getBounds();
    // With the caption centred at x 50 and ending at y 100, the bars start at x 46 and lie at y
    // 100, 102 and 104.
    return { caption.getCentreX() - 4, caption.getBottom() + 2 * (int) index, 8, 1 };
}

juce::Rectangle<int> KnobRow::getLevelingMarkerArea() const
{
    // Spans the first to the last bar, with room for the glow and one pixel to spare.
    return getMarkerBar (0).getUnion (getMarkerBar (markerGlows.size() - 1)).expanded (markerGlowRadius + 1);
}

void KnobRow::drawLevelingMarker (juce::Graphics& g) const
{
    if (! g.clipRegionIntersects (getLevelingMarkerArea()))
        return;

    for (size_t i = 0; i < markerGlows.size(); ++i)
    {
        markerGlows[i].draw (g, style::markerGlow);
        g.setColour (style::marker);
        g.fillRect (getMarkerBar (i));
    }
}

} // namespace strikehold
