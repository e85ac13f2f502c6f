/*
 * Checks the grid of 12 columns and 5 rows, in which columns stand for layers and rows for the
 * samples of a layer. The first tests call the mapping functions directly, without a window. The
 * others work on a loaded kit of three layers with one sample each, through presses, drags and
 * file drops. They judge the result by the sample that sounds, by the processor's file list or by
 * pixels.
 */
#include "tests/editor/WindowFixture.h"

namespace strikehold::test
{
namespace
{

TEST (GridGeometryTest, findsCellsButNotTheGapsBetweenThem)
{
    const auto grid = layoutGrid ({ 0, 70, 700, 66 });

    EXPECT_EQ (findGridCell (grid, { 8.0f, 76.0f }), GridCell (0, 0));
    EXPECT_EQ (findGridCell (grid, { 208.8f, 129.9f }), GridCell (11, 4));

    // Left of the first column, between two columns, between two rows, right of the last column
    // and below the last row.
    for (const auto gap : { Point (7.0f, 80.0f), Point (23.5f, 80.0f), Point (15.0f, 86.0f), Point (210.0f, 80.0f),
                            Point (15.0f, 140.0f) })
        EXPECT_FALSE (findGridCell (grid, gap)) << gap.toString();
}

TEST (GridGeometryTest, spreadsALargeKitOverTheGrid)
{
    const LayerOutline kit { 20, 8, {} };

    // A kit larger than the grid is spread so that the ends meet. Column 6 of 0 to 11 falls on 6 *
    // 19 / 11 = 10.4, layer 10, and row 2 of 0 to 4 on 2 * 7 / 4 = 3.5, sample 4. Back again,
    // layer 9 gives 9 * 11 / 19 = 5.2, column 5.
    EXPECT_EQ (mapCellToSample (kit, { 6, 2 }), SamplePlace (10, 4));
    EXPECT_EQ (mapCellToSample (kit, { 11, 4 }), SamplePlace (19, 7));
    EXPECT_EQ (mapSampleToCell (kit, { 9, 7 }), GridCell (5, 4));
    // An empty kit still gives a valid cell, the first one.
    EXPECT_EQ (mapSampleToCell ({}, { 9, 7 }), GridCell (0, 0));
    // A kit that fits is not stretched, so row 2 of a kit with two samples per layer holds
    // nothing.
    EXPECT_FALSE (mapCellToSample ({ 3, 2, {} }, { 2, 2 }));
}

struct Grid : WindowFixture
{
    Grid() { rig->loadSampleFiles (writeProbeKit (folder, 3, 1)); }

    /** The layer that the sample heard on a click was named for. */
    std::vector<int> audition (int column, int row)
    {
        window->click (cellCentre (column, row));
        return pluck (readProbeHits (rig.play (silence (10))), &PlayedHit::layer);
    }

    void dragBetween (Point from, Point to)
    {
        window->press (from);
        window->drag (to);
        window->release();
    }

    void drop (const juce::StringArray& paths, int y) { window->editor->filesDropped (paths, 300, y); }
};

TEST_F (Grid, aPressAuditionsAndADragSwaps)
{
    EXPECT_THAT (audition (2, 0), ElementsAre (2));
    EXPECT_THAT (audition (3, 0), IsEmpty());

    // Neither a cell beyond the kit nor a point outside the grid takes the sample, so layer 0
    // keeps its own.
    dragBetween (cellCentre (0, 0), cellCentre (5, 0));
    dragBetween (cellCentre (0, 0), { 300.0f, 300.0f });
    EXPECT_THAT (audition (0, 0), ElementsAre (0));

    dragBetween (cellCentre (0, 0), cellCentre (2, 0));
    EXPECT_THAT (audition (0, 0), ElementsAre (2));
}

TEST_F (Grid, everyLayerStaysReachableWhenOneIsEmptied)
{
    const auto isLit = [this] (int column)
    {
        const auto centre = cellCentre (column, 0).toInt();
        return window->takePicture().getPixelAt (centre.x, centre.y) != juce::Colour (0xFF06080C);
    };

    // Layer 0 gives its one sample to layer 1 as the second there. Its column goes dark but is
    // kept, so layer 2 does not move to column 1.
    rig->moveSample (0, 0, 1, 1);
    EXPECT_THAT ((std::array { isLit (0), isLit (1), isLit (2) }), ElementsAre (false, true, true));
    EXPECT_THAT (audition (0, 0), IsEmpty());
    EXPECT_THAT (audition (2, 0), ElementsAre (2));

    // The loudest hit flashes the last column.
    settle();
    // Clipped to the part around the grid. The comparison runs over the size of its first picture,
    // so the larger second one does no harm.
    const auto atRest = window->takePicture().getClippedImage ({ 220, 136 });
    playPeaks (rig, { 1.0f });
    window->tick();
    // Just the x position matters here: 15.5 + 2 * 16.904 = 49.3, the centre of column 2.
    EXPECT_NEAR (findChangedArea (atRest, window->takePicture()).withBottom (136).toFloat().getCentreX(),
                 cellCentre (2, 0).x, 1.5f);

    // Unlike a cell beyond the kit, the emptied layer accepts a drop and plays again.
    dragBetween (cellCentre (1, 1), cellCentre (0, 0));
    EXPECT_THAT (audition (0, 0), ElementsAre (0));
}

TEST_F (Grid, aDropLoadsOnlyInsideTheLayerPanel)
{
    const auto first = folder.write ("b/loud.WAV", constant (0.9f, 10)),
               second = folder.write ("a/soft.flac", constant (0.1f, 10));
    // A folder, a file of another type and a path that does not exist. One usable file among them
    // is enough to make the drag of interest.
    const juce::StringArray unusable { folder.folder.getFullPathName(),
                                       folder.write ("notes.txt", "text").getFullPathName(),
                                       (folder / "gone.wav").getFullPathName() };

    auto paths = unusable;
    paths.add (first.getFullPathName());
    paths.add (second.getFullPathName());

    EXPECT_FALSE (window->editor->isInterestedInFileDrag (unusable));
    EXPECT_TRUE (window->editor->isInterestedInFileDrag (paths));

    // The panel covers y = 70 to 135, so 136 is just outside. The broken file lands inside but
    // fails to load. Both leave the three samples in place.
    drop (paths, 136);
    drop ({ folder.write ("broken.wav", "text").getFullPathName() }, 100);
    EXPECT_EQ (rig->getSelectedFiles().size(), 3);

    drop (paths, 135);
    // The soft file comes first although it was dropped second. The last directory is still that
    // of the first usable path in the drop.
    EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (second, first));
    EXPECT_EQ (rig->getLastDirectory(), folder / "b");
    EXPECT_EQ (window->getSampleLabelText(), "2 layers loaded");
}

TEST_F (Grid, theLabelFollowsAKitThatTheHostRestores)
{
    EXPECT_EQ (window->getSampleLabelText(), "No sample loaded");
    // The fixture loads its kit straight into the processor, so the label catches up on the next
    // tick.
    window->tick();
    EXPECT_EQ (window->getSampleLabelText(), "3 layers loaded");
}

} // namespace
} // namespace strikehold::test
