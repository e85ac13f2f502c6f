/*
 * Declares the editor with its state in an order that matters. Members are built from top to
 * bottom and destroyed in reverse, and many initialisers take references to members above them.
 * Only the browser, the knob row, the buttons and the label involve child components here; the
 * other panels are plain objects that paint into the editor's own graphics and return from their
 * ticks whether they need a repaint.
 */
#pragma once

#include "editor/browser/SampleBrowser.h"
#include "editor/panels/AboutPanel.h"
#include "editor/panels/ControlStrip.h"
#include "editor/panels/CurvePanel.h"
#include "editor/panels/LayerGrid.h"
#include "editor/panels/Meters.h"
#include "editor/panels/Scope.h"
#include "editor/widgets/ControlButtonLookAndFeel.h"
#include "editor/widgets/KnobRow.h"

/** The plug-in's window. It owns the panels and widgets, and routes painting, the mouse, drops and the timer's tick
    to them. It polls the processor, which knows nothing of it. Message thread, like everything in editor/.
*/
class NewProjectAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                             public juce::FileDragAndDropTarget,
                                             private juce::Timer
{
public:
    using AnimatedKnobSlider = strikehold::AnimatedKnobSlider;
    using KnobLookAndFeel = strikehold::KnobLookAndFeel;
    using ControlButtonLookAndFeel = strikehold::ControlButtonLookAndFeel;
    using SampleBrowserColumnModel = strikehold::SampleBrowserColumnModel;

    explicit NewProjectAudioProcessorEditor (NewProjectAudioProcessor& processorToShow);

    void paint (juce::Graphics& g) override;
    void resized() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    // Entering counts as a first move, so the highlight does not wait for the pointer to move
    // again.
    void fileDragEnter (const juce::StringArray& files, int x, int y) override { fileDragMove (files, x, y); }
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override { setDropHighlight (false); }
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void timerCallback() override;

    void setUpHeader();
    // Cheap enough for every tick, as it returns early while the kit's revision is unchanged.
    void showKitIfChanged();
    void setDropHighlight (bool on);

    /** The painted panels fade out as the about panel or the browser fades in. */
    float getContentOpacity() const noexcept;
    void paintContent (juce::Graphics& g);
    // For areas of the painted panels only. What must also show while an overlay covers them calls
    // repaint directly.
    void repaintContent (juce::Rectangle<int> area);

    // Bound before the members below are built, because their initialisers already use it.
    NewProjectAudioProcessor& audioProcessor;
    const strikehold::Artwork artwork;
    // All areas are empty until the first resized().
    strikehold::Layout layout;
    ControlButtonLookAndFeel controlButtonLookAndFeel; // outlives the buttons

    strikehold::KnobRow knobRow { *this, audioProcessor.apvts };
    juce::TextButton loadSampleButton { "Load Sample" }, bypassButton { "Bypass" }, phaseButton;
    juce::Label sampleLabel;
    strikehold::SampleBrowser browser { *this, audioProcessor, controlButtonLookAndFeel };

    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    // The attachments keep button and parameter in step both ways. They refer to the buttons and
    // so must be declared after them, to be destroyed first.
    ButtonAttachment phaseInvertAttachment { audioProcessor.apvts, strikehold::ParameterIds::phaseInvert, phaseButton };
    ButtonAttachment bypassAttachment { audioProcessor.apvts, strikehold::ParameterIds::bypass, bypassButton };

    strikehold::LayerGrid layerGrid { audioProcessor };
    strikehold::CurvePanel curvePanel { audioProcessor };
    strikehold::ControlStrip controlStrip { audioProcessor };
    strikehold::Scope scope;
    strikehold::Meters meters;
    strikehold::AboutPanel aboutPanel;

    // Reused by every tick, which takes at most 512 frames. Only as many entries as popScopeFrames
    // reports are valid.
    std::array<strikehold::ScopeFrame, 512> scopeDrainBuffer;
    // The revision the label and the strip were last updated for; empty until the first update.
    std::optional<int> shownKitRevision;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewProjectAudioProcessorEditor)
};
