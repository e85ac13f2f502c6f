#pragma once

#include "editor/PluginEditor.h"

namespace strikehold::test
{

/** The real editor, off screen. Its timer ticks only when told to. */
class Window
{
public:
    explicit Window (NewProjectAudioProcessor& processor);

    void tick (int count = 1);

    /** Paints what the editor has asked to have repainted, as a real window would, and returns the result. */
    const juce::Image& updateScreen();

    /** Paints everything anew. */
    juce::Image takePicture() const;

    // These go to the editor's own surface unless a child is given. Positions are the editor's.
    void press (juce::Point<float> position, int clicks = 1, juce::Component* child = nullptr);
    void drag (juce::Point<float> position);
    void release();
    void click (juce::Point<float> position, int clicks = 1, juce::Component* child = nullptr);

    /** What follows the second click of a double click. */
    void doubleClick();

    /** The children of one type, in the order in which they were added. */
    template <typename Type>
    std::vector<Type*> findAll() const
    {
        std::vector<Type*> found;

        for (auto* child : editor->getChildren())
            if (auto* match = dynamic_cast<Type*> (child))
                found.push_back (match);

        return found;
    }

    juce::TextButton& button (const juce::String& text) const;
    juce::String getSampleLabelText() const;

    const std::unique_ptr<NewProjectAudioProcessorEditor> editor;

private:
    struct Screen;

    juce::MouseEvent makeEvent (juce::Point<float> position) const;

    Screen* screen; // owned by the editor
    juce::Component* pressed = nullptr;
    juce::Point<float> pressPosition, lastPosition;
    int numberOfClicks = 1;
};

} // namespace strikehold::test
