/*
 * Drives the editor without a desktop window. Repaint requests pile up as rectangles in a Screen
 * that the editor owns, and updateScreen() paints just those areas into an image kept between
 * calls. Mouse input goes straight to a component's handlers; press() picks the component and
 * start point that later drags and releases use, so it must come first.
 */
#include "tests/support/Window.h"

namespace strikehold::test
{

/** Hears of every repaint that the editor and its children ask for. */
struct Window::Screen final : juce::CachedComponentImage
{
    explicit Screen (juce::Rectangle<int> bounds)
        : image (juce::Image::RGB, bounds.getWidth(), bounds.getHeight(), true, juce::SoftwareImageType())
    {
        dirty.ensureStorageAllocated (256);
    }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        // Overlaps are left in here and merged by updateScreen(). Returning false stops JUCE from
        // passing the request on to a parent or native window.
        dirty.addWithoutMerging (area);
        return false;
    }

    bool invalidateAll() override { return invalidate (image.getBounds()); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    juce::Image image;
    juce::RectangleList<int> dirty;
};

// The screen takes its size from the editor, so the editor must stay declared before it. The size
// is not updated later.
Window::Window (NewProjectAudioProcessor& processor)
    : editor (dynamic_cast<NewProjectAudioProcessorEditor*> (processor.createEditor())),
      screen (new Screen (editor->getLocalBounds()))
{
    // JUCE drops repaint requests from a hidden component.
    editor->setVisible (true);
    editor->setCachedComponentImage (screen);
}

void Window::tick (int count)
{
    // Only this kind of cast reaches a private base.
    auto& timer = (juce::Timer&) *editor;

    for (int i = 0; i < count; ++i)
        timer.timerCallback();
}

const juce::Image& Window::updateScreen()
{
    juce::RectangleList<int> region;

    for (const auto& area : screen->dirty)
        region.add (area);

    // Cleared before painting, so that requests made while painting wait for the next update.
    screen->dirty.clear();

    // With nothing dirty the clip is empty, and painting is skipped.
    if (juce::Graphics g (screen->image); g.reduceClipRegion (region))
        editor->paintEntireComponent (g, true);

    return screen->image;
}

juce::Image Window::takePicture() const
{
    auto image = screen->image.createCopy();
    juce::Graphics g (image);
    editor->paintEntireComponent (g, true);
    return image;
}

juce::MouseEvent Window::makeEvent (juce::Point<float> position) const
{
    // For a child at (100, 20), the editor's point (110, 25) becomes (10, 5).
    const auto local = [this] (juce::Point<float> point) { return pressed->getLocalPoint (editor.get(), point); };
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             local (position),
             juce::ModifierKeys::leftButtonModifier,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             pressed,
             pressed,
             now,
             local (pressPosition),
             now,
             numberOfClicks,
             position != pressPosition };
}

void Window::press (juce::Point<float> position, int clicks, juce::Component* child)
{
    pressed = child != nullptr ? child : editor.get();
    pressPosition = lastPosition = position;
    numberOfClicks = clicks;
    pressed->mouseDown (makeEvent (position));
}

void Window::drag (juce::Point<float> position)
{
    // Stored as well, because release() takes no position of its own.
    pressed->mouseDrag (makeEvent (lastPosition = position));
}

void Window::release()
{
    pressed->mouseUp (makeEvent (lastPosition));
}

void Window::click (juce::Point<float> position, int clicks, juce::Component* child)
{
    press (position, clicks, child);
    release();
}

void Window::doubleClick()
{
    pressed->mouseDoubleClick (makeEvent (lastPosition));
}

juce::TextButton& Window::button (const juce::String& text) const
{
    // Searches direct children only; the first exact match wins.
    for (auto* candidate : findAll<juce::TextButton>())
        if (candidate->getButtonText() == text)
            return *candidate;

    throw std::invalid_argument ("no button " + text.toStdString());
}

juce::String Window::getSampleLabelText() const
{
    // The label is recognised by its justification alone.
    for (auto* label : findAll<juce::Label>())
        if (label->getJustificationType() == juce::Justification::centredRight)
            return label->getText();

    return {};
}

} // namespace strikehold::test
