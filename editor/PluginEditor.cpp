/*
 * Connects the window to the processor and the panels. The timer reads parameters, scope frames
 * and meter levels, passes them to each panel's tick and repaints just the areas whose tick asks
 * for it. Mouse events go the other way, to whichever panel takes them, and the next tick picks up
 * parameter changes made there. The opacity of the painted content follows the fades of the about
 * panel and the browser, and decides whether content is painted or repainted at all.
 */
#include "editor/PluginEditor.h"

using namespace strikehold;

namespace
{

// The overlay fades move by a fixed fraction per tick, so a different interval also changes their
// speed.
constexpr int tickMilliseconds = 8;

bool isAltHeld()
{
#if JUCE_LINUX
    // X11's real-time query knows Alt no better than the last event did, and it overwrites the state of Shift and
    // the mouse buttons under events that are still queued.
    return juce::ModifierKeys::getCurrentModifiers().isAltDown();
#else
    return juce::ModifierKeys::getCurrentModifiersRealtime().isAltDown();
#endif
}

/** Puts first whichever of the two questions does no harm when it is asked in every tick. */
bool isAltHeldOver (const juce::Component& component, juce::Rectangle<int> area)
{
#if JUCE_LINUX
    // Asking X11 for the pointer allocates, and can leave a mouse event stuck in Xlib's queue.
    return isAltHeld() && area.contains (component.getMouseXYRelative());
#else
    // Asking Windows for the keys overwrites JUCE's state of the mouse buttons.
    return area.contains (component.getMouseXYRelative()) && isAltHeld();
#endif
}

} // namespace

juce::AudioProcessorEditor* NewProjectAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor, as JUCE prescribes for createEditor.
    return new NewProjectAudioProcessorEditor (*this);
}

NewProjectAudioProcessorEditor::NewProjectAudioProcessorEditor (NewProjectAudioProcessor& processorToShow)
    : AudioProcessorEditor (processorToShow),
      audioProcessor (processorToShow)
{
    setOpaque (true);
    setUpHeader();
    browser.onKitChange = [this] { showKitIfChanged(); };
    showKitIfChanged();

    // Setting the size calls resized(), which fills in the layout, so it comes after the children
    // have been added and before the first tick.
    setBounds (artwork.getWindowBounds());
    startTimer (tickMilliseconds);
}

void NewProjectAudioProcessorEditor::setUpHeader()
{
    loadSampleButton.setButtonText ("LOAD SAMPLE");
    loadSampleButton.onClick = [this]
    {
        // The about panel closes first, so that the two overlays are not open together.
        aboutPanel.setOpen (false);
        browser.openBrowser();
    };

    bypassButton.setButtonText ("BYPASS");
    bypassButton.setClickingTogglesState (true);

    phaseButton.setComponentID (ControlButtonLookAndFeel::phaseButtonId);
    phaseButton.setClickingTogglesState (true);

    for (auto* button : { &loadSampleButton, &bypassButton, &phaseButton })
        button->setLookAndFeel (&controlButtonLookAndFeel);

    sampleLabel.setJustificationType (juce::Justification::centredRight);
    sampleLabel.setColour (juce::Label::textColourId, theme::window::sampleLabel);
    sampleLabel.setFont (knobRow.getCaptionFont());

    addAndMakeVisible (loadSampleButton);
    addAndMakeVisible (bypassButton);
    addChildComponent (phaseButton); // stays hidden: the strip's PHASE cell is the switch
    addAndMakeVisible (sampleLabel);
}

void NewProjectAudioProcessorEditor::resized()
{
    // The meters and the about panel get no bounds here, as paint hands them their areas from the
    // layout.
    layout = Layout::forSize (getWidth(), getHeight());

    bypassButton.setBounds (layout.bypassButton);
    loadSampleButton.setBounds (layout.loadSampleButton);
    phaseButton.setBounds (layout.phaseButton);
    sampleLabel.setBounds (layout.sampleLabel);
    layerGrid.setBounds (layout.layerPanelArea);
    curvePanel.setBounds (layout.curveArea);
    controlStrip.setBounds (layout.strip);
    scope.setBounds (layout.scopeArea);
    browser.setBounds (layout.browserArea);
    knobRow.setBounds (layout.knobs);
}

//==============================================================================
float NewProjectAudioProcessorEditor::getContentOpacity() const noexcept
{
    // The larger fade decides alone: with fades of 0.3 and 0.6 the content is drawn at 0.4.
    return 1.0f - std::max (aboutPanel.getFade(), browser.getFade());
}

void NewProjectAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The layers go from bottom to top: faceplate, content, about panel, browser card. JUCE paints
    // child components after this method, so the browser's lists and buttons land on the card.
    artwork.drawFaceplate (g);

    // Fully visible content is drawn directly, which saves an offscreen layer, and fully hidden
    // content is skipped. In between, such as 0.5 with an alpha of 128, the layer fades everything
    // as one picture, so overlapping shapes do not show through each other.
    if (const auto opacity = getContentOpacity(); toAlpha (opacity) == 255)
    {
        paintContent (g);
    }
    else if (toAlpha (opacity) > 0)
    {
        g.beginTransparencyLayer (opacity);
        paintContent (g);
        g.endTransparencyLayer();
    }

    aboutPanel.paintAboutPanel (g, layout.overlayArea, artwork);

    if (browser.getFade() > imperceptible)
        drawOverlayCard (g, layout.browserArea, browser.getFade());
}

void NewProjectAudioProcessorEditor::paintContent (juce::Graphics& g)
{
    // Read once per paint, so that the grid and the curve are drawn from the same values.
    const auto values = audioProcessor.getParameterValues();

    layerGrid.drawLayerGrid (g, values.velocityCurve);
    curvePanel.drawCurvePanel (g, values.velocityCurve);
    controlStrip.drawControlStrip (g);
    scope.drawScope (g, values, audioProcessor.getCurrentSampleRate());
    meters.drawMeters (g, layout.meterArea);
    knobRow.drawLevelingMarker (g);
}

void NewProjectAudioProcessorEditor::repaintContent (juce::Rectangle<int> area)
{
    // Changes beneath a closed overlay are not drawn. They appear once it fades, because
    // timerCallback then repaints the area itself.
    if (toAlpha (getContentOpacity()) > 0)
        repaint (area);
}

//==============================================================================
void NewProjectAudioProcessorEditor::timerCallback()
{
    const auto values = audioProcessor.getParameterValues();
    const auto numFrames = audioProcessor.popScopeFrames (scopeDrainBuffer.data(), (int) scopeDrainBuffer.size());
    // Covers only the frames delivered in this tick. The rest of the buffer holds old data, and
    // without new frames the span is empty.
    const std::span frames (scopeDrainBuffer.data(), (size_t) numFrames);

    float inputPeak = 0.0f, outputPeak = 0.0f;
    audioProcessor.getMeterLevels (inputPeak, outputPeak);

    showKitIfChanged();
    repaintContent (layerGrid.tick (frames));
    knobRow.tick();

    if (meters.tick (inputPeak, outputPeak, values.bypass > 0.5f))
        repaintContent (layout.meterArea);

    // Polled in each tick, because pressing Alt over a resting pointer brings no mouse event.
    if (layerGrid.setAltHover (isAltHeldOver (*this, layout.layerPanelArea)))
        repaintContent (layerGrid.getArea());

    if (scope.tick (frames, values, knobRow.isLevelingSelected()))
        repaintContent (layout.scopeArea);

    // The grid's colours follow the curve.
    if (curvePanel.tick (values.velocityCurve))
        repaintContent (layout.curveArea.getUnion (layerGrid.getArea()));

    if (controlStrip.tick (values))
        repaintContent (controlStrip.getArea());

    // Both results are stored before they are combined. Calling the ticks inside the || would skip
    // the browser's whenever the about panel moved, and its fade would stall.
    const auto aboutMoved = aboutPanel.tick();
    const auto browserMoved = browser.tick();

    // The card's outline straddles the edge of its area, and two things outside it fade with the content.
    if (aboutMoved || browserMoved)
        for (const auto& area : { layout.overlayArea.expanded (1), layout.meterArea, knobRow.getLevelingMarkerArea() })
            repaint (area);
}

/** The host can change the kit too, by restoring a state while the window is open. */
void NewProjectAudioProcessorEditor::showKitIfChanged()
{
    const auto revision = audioProcessor.getKitRevision();

    // Stores the new revision and compares the old one in a single step. The stored value starts
    // out empty, which differs from any revision, so the first call always fills the label.
    if (std::exchange (shownKitRevision, revision) == revision)
        return;

    sampleLabel.setText (audioProcessor.getStatusText(), juce::dontSendNotification);
    controlStrip.kitChanged();
    repaint (layout.overlayArea); // the grid and the strip, or the bin's check marks
}

//==============================================================================
void NewProjectAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // The order of these branches is the priority of a click. An open browser takes them all, and
    // an open about panel closes wherever it is hit. The strip and the curve come before the Alt
    // click, since they lie within the same band, and the grid gets what is left.
    if (browser.isOpen())
    {
        if (! layout.browserArea.contains (event.getPosition()))
            browser.closeBrowser (false);
    }
    else if (aboutPanel.isOpen() || artwork.getLogoBounds().contains (event.getPosition()))
    {
        aboutPanel.setOpen (! aboutPanel.isOpen());
    }
    else if (controlStrip.mouseDown (event.position)
             || curvePanel.mouseDown (event.position, event.getNumberOfClicks()))
    {
        // The next tick shows the parameter's new value.
    }
    else if (layout.layerPanelArea.contains (event.getPosition()) && isAltHeld())
    {
        // Any drag in the grid ends first, so that none is under way while the bin is emptied.
        layerGrid.cancelDrag();
        browser.clearBin();
    }
    else if (layerGrid.mouseDown (event.position))
    {
        repaintContent (layerGrid.getArea());
    }
}

void NewProjectAudioProcessorEditor::mouseDrag (const juce::MouseEvent& event)
{
    // Drags and releases go to all three panels without a record of which one took the press, so
    // each must ignore those that are not its own.
    controlStrip.mouseDrag (event.position);
    curvePanel.mouseDrag (event.position);

    if (layerGrid.mouseDrag (event.position))
        repaintContent (layerGrid.getArea());
}

void NewProjectAudioProcessorEditor::mouseUp (const juce::MouseEvent&)
{
    controlStrip.mouseUp();
    curvePanel.mouseUp();

    if (layerGrid.mouseUp())
    {
        // Shows a change of the kit at once instead of at the next tick. Without a new revision it
        // does nothing.
        showKitIfChanged();
        repaintContent (layerGrid.getArea());
    }
}

//==============================================================================
bool NewProjectAudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray& files)
{
    // One supported file is enough to accept the drag, as filesDropped leaves out the others.
    return std::ranges::any_of (files, [] (const juce::String& path) { return isSupportedAudioFile (path); });
}

void NewProjectAudioProcessorEditor::fileDragMove (const juce::StringArray& files, int x, int y)
{
    setDropHighlight (layout.layerPanelArea.contains (x, y) && isInterestedInFileDrag (files));
}

void NewProjectAudioProcessorEditor::filesDropped (const juce::StringArray& files, int x, int y)
{
    // Comes before the early return, so that a drop outside the band clears the highlight too.
    setDropHighlight (false);

    if (! layout.layerPanelArea.contains (x, y))
        return;

    juce::Array<juce::File> accepted;

    for (const auto& path : files)
        if (isSupportedAudioFile (path))
            accepted.add (path);

    if (audioProcessor.loadSampleFiles (accepted))
    {
        // The folder is remembered only after a successful load, and with files from several
        // folders the first accepted one decides.
        audioProcessor.setLastDirectory (accepted.getFirst().getParentDirectory());
        showKitIfChanged();
    }
}

void NewProjectAudioProcessorEditor::setDropHighlight (bool on)
{
    // Drag moves arrive in quick succession, so the grid is repainted only when it reports a need
    // for it.
    if (layerGrid.setDropHighlight (on))
        repaintContent (layerGrid.getArea());
}
