/*
 * Checks the painted window pixel by pixel. takePicture() gives the whole picture for the present
 * state, while updateScreen() gives what partial repaints have left on screen. A test changes a
 * parameter, plays audio or moves the mouse, lets the window tick, and then compares pictures. The
 * two must agree, or some region was not repainted. Pictures count as equal when no colour channel
 * differs by more than 2.
 */
#include "tests/editor/WindowFixture.h"

namespace strikehold::test
{
namespace
{

struct Drawing : WindowFixture
{
    // Takes a new picture on each call, so tests that read many pixels of one moment keep a single
    // picture instead.
    juce::Colour pixel (int x, int y) const { return window->takePicture().getPixelAt (x, y); }

    /** Expects the action to change the picture, but only within the region, and the window to show all of it. */
    void expectChangeWithin (Area region, const std::function<void()>& action)
    {
        // Taken before the action, so whatever earlier steps changed is part of the starting point
        // and does not count.
        const auto before = window->takePicture();
        action();
        window->tick();

        const auto after = window->takePicture();
        const auto changed = findChangedArea (before, after);

        EXPECT_FALSE (changed.isEmpty());
        EXPECT_TRUE (region.contains (changed)) << changed.toString();
        EXPECT_EQ (findChangedArea (window->updateScreen(), after), Area());
    }

    // Plays 384 samples per tick and compares once, at the end. An area that was missed in an
    // early tick and not repainted since still shows up then. 100 ticks read 38400 samples.
    void expectScreenToKeepUp (int ticks, const Buffer& audio)
    {
        for (int i = 0; i < ticks; ++i)
        {
            rig.play (section (audio, i * 384, 384));
            window->tick();
            window->updateScreen();
        }

        EXPECT_EQ (findChangedArea (window->updateScreen(), window->takePicture()), Area());
    }
};

TEST_F (Drawing, eachParameterShowsInItsOwnRegion)
{
    // The values stay set from case to case, so a case has to change its parameter from what it is
    // now. Some regions are tighter than the cell: RR Mode may change from y = 84 down, although
    // its cell starts at 76.
    const std::tuple<const char*, float, Area> cases[] {
        { id::rrMode, 1.0f, { 353, 84, 111, 17 } },       { id::rrReset, 0.0f, { 468, 84, 111, 17 } },
        { id::phaseInvert, 1.0f, { 582, 75, 113, 27 } },  { id::inputHPF, 500.0f, { 357, 116, 103, 11 } },
        { id::inputLPF, 2000.0f, { 472, 116, 103, 11 } }, { id::velocityCurve, 0.5f, { 223, 76, 120, 54 } },
        { id::mix, 0.5f, { 471, 293, 79, 79 } },          { id::detail, 0.2f, { 0, 136, 700, 236 } },
        { id::bypass, 1.0f, { 497, 24, 80, 23 } }
    };

    for (const auto& [parameter, value, region] : cases)
    {
        SCOPED_TRACE (parameter);
        // Copies the bindings under new names, because before C++20 a lambda could not capture
        // structured bindings directly.
        expectChangeWithin (region, [this, p = parameter, v = value] { rig.set (p, v); });
    }
}

TEST_F (Drawing, aValueThatComesAndGoesBetweenTwoTicksDoesNotStayOnScreen)
{
    const std::pair<const char*, float> cases[] {
        { id::inputHPF, 500.0f }, { id::phaseInvert, 1.0f }, { id::detail, 0.2f }, { id::velocityCurve, 0.5f }
    };

    rig->loadSampleFiles (writeProbeKit (folder, 3, 1));

    for (const auto& [parameter, passing] : cases)
    {
        const auto lasting = rig.get (parameter);
        rig.set (parameter, lasting); // as it comes back from the host's range
        window->tick();

        rig.set (parameter, passing);
        // Puts the passing value on screen without a tick. A tick that compared only with the
        // value at the tick before would then see no change and leave the wrong picture standing.
        window->editor->repaint();
        window->updateScreen();

        rig.set (parameter, lasting);
        window->tick();
        EXPECT_EQ (findChangedArea (window->updateScreen(), window->takePicture()), Area()) << parameter;
    }
}

TEST_F (Drawing, theGridShowsTheKitDragsAndDrops)
{
    // The three layers peak at 0.3, 0.6 and 0.9, which gives their cells different colours.
    const auto kit =
        folder.writeKit (3, 1, [] (int layer, int) { return sine (100.0, 0.3f * (float) (layer + 1), 3000); });
    const juce::StringArray dragged (kit[0].getFullPathName());
    const Area grid (4, 72, 210, 62);

    expectChangeWithin ({ 0, 46, 700, 90 }, [&] { rig->loadSampleFiles (kit); });
    // These pixels lie in columns 0, 2 and 3 of the top row. Column 3 is past the last layer and
    // has the colour of an empty cell.
    EXPECT_GT (pixel (15, 80).getGreen(), pixel (49, 80).getGreen() + 40); // from gold to red
    EXPECT_EQ (pixel (66, 80), juce::Colour (0xFF06080C));
    EXPECT_GT (pixel (593, 110).getBlue(), 150); // the first swing goes up

    expectChangeWithin ({ 582, 75, 113, 56 }, [&] { rig.set (id::phaseInvert, 1.0f); });
    EXPECT_LT (pixel (593, 110).getBlue(), 60);

    // The steps follow on from one another: a file drag enters the layer panel, leaves it below y
    // = 136, and then a press, drag and release move a cell.
    expectChangeWithin ({ 7, 75, 203, 56 }, [&] { window->editor->fileDragEnter (dragged, 300, 100); });
    expectChangeWithin (grid, [&] { window->editor->fileDragMove (dragged, 300, 200); });
    expectChangeWithin ({ 4, 72, 24, 18 }, [&] { window->press (cellCentre (0, 0)); });
    expectChangeWithin (grid, [&] { window->drag (cellCentre (11, 4)); });
    expectChangeWithin (grid, [&] { window->release(); });
}

TEST_F (Drawing, theScopeShowsLevelThresholdAndHits)
{
    rig->loadSampleFiles (writeProbeKit (folder, 1, 1));
    rig.set (id::retrigger, 250.0f);
    rig.set (id::sensitivity, 0.0f);

    // Frames 512 to 711 of 1024 are half scale, which is columns 350 to 485; the voice starts in frame 513.
    auto take = silence (1024 * 288);
    take.copyFrom (0, 512 * 288, sine (2000.0, 0.5f, 200 * 288), 0, 0, 200 * 288);
    rig.play (take);
    window->tick (2);

    const juce::Colour background (0xFF0F1721), marker (0xFFD69A39);
    const auto picture = window->takePicture();

    // Column 200 is before the burst and column 450 inside it. The wave's upper edge lies between
    // y = 172 and 176, and 231 mirrors 176 about the middle of the scope.
    EXPECT_EQ (picture.getPixelAt (200, 180), background);
    EXPECT_EQ (picture.getPixelAt (450, 172), background);
    EXPECT_GT (picture.getPixelAt (450, 176).getBlue(), 150);
    EXPECT_GT (picture.getPixelAt (450, 231).getBlue(), 150);
    EXPECT_GT (picture.getPixelAt (354, 180).getRed(), picture.getPixelAt (385, 180).getRed() + 80); // retrigger tint
    // Frame 513 of 1024 over 700 columns is 513 * 700 / 1024 = 350.7, hence column 351.
    EXPECT_EQ (picture.getPixelAt (351, 146), marker);
    EXPECT_EQ (picture.getPixelAt (351, 261), marker);

    // The threshold is drawn as two half-transparent lines, 7 pixels above and below the middle.
    // Blending may round, so a difference of 2 is allowed.
    for (const auto y : { 197, 211 })
        EXPECT_LE (colourDistance (picture.getPixelAt (200, y), background.overlaidWith (juce::Colour (0x80D5BF7A))),
                   2);

    // Selecting LEVELING adds the curve, at the hit's peak from there on.
    window->click ({ 402.0f, 332.0f }, 1, window->findAll<juce::Slider>()[3]);
    settle();
    EXPECT_GT (pixel (600, 174).getRed(), 130);
    // Column 200 is earlier than the hit, so the curve must not show there.
    EXPECT_EQ (pixel (200, 174), background);
}

TEST_F (Drawing, theMetersShowInputAndOutputAndFallAtOnceInBypass)
{
    const auto litSegments = [this] (int x)
    {
        const auto picture = window->takePicture();
        int count = 0;

        // The 20 segments are 4.775 pixels apart, counted up from y = 374. The top one is at 374 -
        // round (90.7) = 283.
        for (int i = 0; i < 20; ++i)
            count += picture.getPixelAt (x, 374 - juce::roundToInt (4.775 * i)) == juce::Colour (0xFFD5BF7A) ? 1 : 0;

        return count;
    };

    rig.play (constant (0.021f, 100)); // -33.6 dB in, nothing out
    // The audio has already been played, so the action is empty and the tick alone brings the bar
    // up.
    expectChangeWithin ({ 663, 282, 4, 94 }, [] {});
    EXPECT_EQ (litSegments (664), 10);
    EXPECT_EQ (litSegments (676), 0);

    rig.set (id::bypass, 1.0f);
    // A bar normally holds for 14 ticks, so a fall within 3 shows that bypass does not wait for
    // the hold.
    window->tick (3);
    EXPECT_LT (litSegments (664), 10);
}

TEST_F (Drawing, theAboutPanelHidesTheContentAndLeavesNoTrace)
{
    const auto closed = window->takePicture();
    // A bare spot beside the grid. With the panel open, the place of the first cell must have this
    // colour.
    const auto faceplate = pixel (10, 71);

    window->click ({ 100.0f, 30.0f });
    // Silence keeps the scope still, so the picture after closing can be compared with the one
    // from before.
    expectScreenToKeepUp (100, silence (38400));
    EXPECT_LE (colourDistance (pixel (40, 150), juce::Colour (0xFF0D141E).overlaidWith (juce::Colour (0x2EF2E8D1))), 2);
    EXPECT_EQ (pixel (15, 80), faceplate);
    EXPECT_NE (pixel (400, 385), closed.getPixelAt (400, 385)); // the LEVELING marker

    window->click ({ 100.0f, 30.0f });
    expectScreenToKeepUp (100, silence (38400));
    EXPECT_EQ (findChangedArea (window->updateScreen(), closed), Area());
}

TEST_F (Drawing, repaintingOnlyWhatChangedGivesTheWholePicture)
{
    rig->loadSampleFiles (writeProbeKit (folder, 12, 5));
    const auto take = groove (1.0);

    // Each round starts the take again from its beginning and stops at a different point, which
    // spreads the comparisons over several moments.
    for (const auto ticks : { 20, 45, 70 })
        expectScreenToKeepUp (ticks, take);

    for (const auto* button : { "LOAD SAMPLE", "CANCEL" })
    {
        window->button (button).onClick();
        expectScreenToKeepUp (70, take);
    }
}

} // namespace
} // namespace strikehold::test
