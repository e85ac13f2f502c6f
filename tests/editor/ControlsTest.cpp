/*
 * Plays mouse input into the window and compares, as text, what the processor's listeners are
 * told. The fixture listens to the processor and collects brackets for the ends of a gesture and
 * "name=value" for a change. takeHeard() hands that record over and empties it, so a test has to
 * call it after its own setup, or the setup's notifications turn up in the next comparison.
 * Positions are in editor pixels, and for a knob the slider itself is passed along as the target.
 */
#include "tests/editor/WindowFixture.h"

namespace strikehold::test
{
namespace
{

/** Keeps what the host hears, as in "( HPF=20Hz )" for a whole gesture. */
struct Controls : WindowFixture, juce::AudioProcessorListener
{
    Controls() { rig->addListener (this); }
    // Runs before the base class destroys the rig, so the processor is still there to be told.
    ~Controls() override { rig->removeListener (this); }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { heard.add ("("); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { heard.add (")"); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        // The value is read back as the parameter's own text, not taken from the float that is
        // passed in.
        const auto* parameter = rig->getParameters()[index];
        heard.add (parameter->getName (32) + "=" + parameter->getCurrentValueAsText());
    }

    juce::String takeHeard() { return std::exchange (heard, {}).joinIntoString (" "); }
    AnimatedKnobSlider* knob (size_t index) const { return window->findAll<AnimatedKnobSlider>()[index]; }

    juce::StringArray heard;
};

TEST_F (Controls, openingTheWindowChangesNothing)
{
    // Closed first, so that the new window meets values that were set without it.
    window.reset();

    // Discrete parameters go to their last choice and the others to 0.3 of their range. A control
    // that wrote its own value back on opening would be heard.
    for (auto* parameter : rig->getParameters())
        parameter->setValueNotifyingHost (parameter->isDiscrete() ? 1.0f : 0.3f);

    takeHeard();
    window.emplace (*rig.processor);
    settle();

    EXPECT_EQ (takeHeard(), "");
    EXPECT_FLOAT_EQ (rig.get (id::phaseInvert), 1.0f);
}

TEST_F (Controls, eachClickInTheStripIsOneGesture)
{
    // The clicks build on one another, as the two on Phase Invert show. The first two lie just
    // inside opposite corners of the RR Mode cell, which spans 353 to 464 and 76 to 101, so x =
    // 464 is already outside it. 523.5 is the middle of the LPF track, 472 to 575.
    const std::pair<Point, const char*> clicks[] { { { 353.0f, 76.0f }, "( RR Mode=Random )" },
                                                   { { 463.9f, 100.9f }, "( RR Mode=Random No-Repeat )" },
                                                   { { 400.0f, 90.0f }, "( RR Mode=Cycle )" },
                                                   { { 500.0f, 90.0f }, "( RR Reset=Threshold Timeout )" },
                                                   { { 600.0f, 90.0f }, "( Phase Invert=On )" },
                                                   { { 600.0f, 90.0f }, "( Phase Invert=Off )" },
                                                   { { 523.5f, 115.0f }, "( Input LPF=3.6kHz )" },
                                                   { { 464.0f, 90.0f }, "" },
                                                   { { 600.0f, 115.0f }, "" } };

    for (const auto& [position, expected] : clicks)
    {
        window->click (position);
        EXPECT_EQ (takeHeard(), expected);
    }
}

TEST_F (Controls, aDragIsOneGestureThatFollowsTheMouseOutOfItsCell)
{
    // Starts in the middle of the HPF track and ends over the LPF track. The HPF runs to its 2000
    // Hz end and the LPF is not touched.
    window->press ({ 408.5f, 115.0f });
    window->drag ({ 520.0f, 115.0f });
    window->release();
    EXPECT_EQ (takeHeard(), "( Input HPF=293Hz Input HPF=2000Hz )");

    // The curve area is 54 pixels high from y = 76, where the value is 100. At 89.5 a quarter of
    // the height is passed, and 100 - 200 / 4 = 50. Far below, the value stops at -100. The x
    // position has no part in this.
    window->press ({ 280.0f, 76.0f });
    window->drag ({ 0.0f, 89.5f });
    window->drag ({ 280.0f, 300.0f });
    window->release();
    EXPECT_EQ (takeHeard(), "( Velocity Curve=100 Velocity Curve=50 Velocity Curve=-100 )");

    // A press with a click count of 2 resets the curve, and the drag that follows in the same
    // press is ignored.
    window->press ({ 280.0f, 80.0f }, 2);
    window->drag ({ 280.0f, 120.0f });
    window->release();
    EXPECT_EQ (takeHeard(), "( Velocity Curve=0 )");
}

TEST_F (Controls, eachKnobTurnsItsOwnParameter)
{
    const std::array expected { "Threshold=0.0 dB", "Sensitivity=0 %", "ReTrigger=1 ms",
                                "Leveling=0 %",     "Mix=0 %",         "Output=-24.0 dB" };
    // The drag ends at 0 %, which is heard as a change only if Leveling starts somewhere else.
    rig.set (id::leveling, 0.5f);
    takeHeard();

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto centre = knob (i)->getBounds().toFloat().getCentre();
        window->press (centre, 1, knob (i));
        window->drag (centre.translated (0.0f, 400.0f));
        window->release();
        EXPECT_EQ (takeHeard(), "( " + juce::String (expected[i]) + " )");
    }
}

TEST_F (Controls, closingInTheMiddleOfADragEndsItsGesture)
{
    // One position each for the strip, the curve and the first knob. Only the knob, which lies
    // below y = 300, is passed as the target.
    for (const auto position : { Point (400.0f, 115.0f), Point (280.0f, 80.0f), Point (78.0f, 332.0f) })
    {
        window->press (position, 1, position.y > 300.0f ? knob (0) : nullptr);
        window->drag (position.translated (10.0f, 0.0f));
        // emplace destroys the old window while the button is still down, so the closing bracket
        // has to come from its destruction.
        window.emplace (*rig.processor);

        EXPECT_EQ (takeHeard().retainCharacters ("()"), "()") << position.toString();
    }
}

TEST_F (Controls, aClickSelectsLevelingAndADragDoesNot)
{
    // The selection fades in and out, so the window settles before selectAmount is read.
    const auto isSelectedAfter = [this] (size_t index, float distance)
    {
        const auto centre = knob (index)->getBounds().toFloat().getCentre();
        window->press (centre, 1, knob (index));
        window->drag (centre.translated (distance, 0.0f));
        window->release();
        settle();
        return knob (index)->selectAmount > 0.5f;
    };

    // Knob 0 is not selectable. For knob 3, Leveling, a shift of 3.6 pixels is a drag and 3.4 is
    // still a click. The last click turns the selection off again.
    EXPECT_FALSE (isSelectedAfter (0, 0.0f));
    EXPECT_FALSE (isSelectedAfter (3, 3.6f));
    EXPECT_TRUE (isSelectedAfter (3, 3.4f));
    EXPECT_FALSE (isSelectedAfter (3, 0.0f));
}

TEST_F (Controls, aPressThatClosesAPanelDoesNothingElse)
{
    const Point logo (100.0f, 30.0f), phaseCell (600.0f, 90.0f);

    window->click (logo);
    window->click (phaseCell);
    EXPECT_EQ (takeHeard(), "");

    window->click (logo);
    window->button ("LOAD SAMPLE").onClick(); // closes the about panel
    window->click (phaseCell);                // inside the browser
    window->click (logo);                     // outside it
    EXPECT_EQ (takeHeard(), "");

    // With no panel open, the same point toggles the phase, so the silence above was due to the
    // panels.
    window->click (phaseCell);
    EXPECT_EQ (takeHeard(), "( Phase Invert=On )");
}

#if JUCE_WINDOWS
TEST_F (Controls, aTickLeavesTheMouseButtonsAloneWhileThePointerIsElsewhere)
{
    // Only once it has made a real window does JUCE ask Windows for the keys.
    juce::Component().addToDesktop (0);
    // Places the editor's corner 10 pixels right of and below the pointer, which keeps the pointer
    // outside it.
    window->editor->setTopLeftPosition (juce::Desktop::getMousePosition().translated (10, 10));

    // Pretends that the left button is down and restores the previous state at the end of the
    // test.
    const juce::ScopedValueSetter dragging (juce::ModifierKeys::currentModifiers,
                                            juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    window->tick();
    EXPECT_TRUE (juce::ModifierKeys::currentModifiers.isLeftButtonDown());
}
#endif

} // namespace
} // namespace strikehold::test
