/*
 * Drives the sample browser through its buttons and lists and checks what reaches the processor.
 * Names go from the file list to the bin with "ADD >" or a double click, and from the bin to the
 * processor with "LOAD", "< REMOVE" or "CLEAR". The tests compare the two ends of that path, the
 * bin's rows and the processor's selected files. All of them start inside "kit", where row 0 is
 * broken.wav and rows 1 to 4 are vel0 to vel3.
 */
#include "tests/editor/WindowFixture.h"

namespace strikehold::test
{
namespace
{

/** Opens the browser on a home folder that holds "kit", with the files broken.wav and vel0_rr0.wav to vel3_rr0.wav. */
struct Browser : WindowFixture
{
    Browser()
    {
        for (const auto& file : writeProbeKit (folder, 4, 1))
            file.moveFileTo (folder.write ("a/b/home/kit/" + file.getFileName(), ""));

        folder.write ("a/b/home/kit/broken.wav", "text");
        // The fixture already holds a window, so HOME is changed first and a new window is then
        // built under the new value.
        setenv ("HOME", (folder / "a/b/home").getFullPathName().toRawUTF8(), 1);
        window.emplace (*rig.processor);

        push ("LOAD SAMPLE");
        push ("HOME");
        files().selectRow (0); // enters "kit"
    }

    void push (const char* text) { window->button (text).onClick(); }
    // Both lists are found by their place among the window's list boxes, so another list box
    // before them would shift these indexes.
    juce::ListBox& files() const { return *window->findAll<juce::ListBox>()[3]; }
    juce::ListBox& bin() const { return *window->findAll<juce::ListBox>()[4]; }
    int binSize() const { return bin().getListBoxModel()->getNumRows(); }
    std::vector<juce::String> loaded() const { return namesOf (rig->getSelectedFiles()); }
    std::vector<int> heard() { return pluck (readProbeHits (rig.play (silence (10))), &PlayedHit::layer); }

    // Both rows are included. Selecting a range adds to the selection, so the single selectRow
    // call first drops what an earlier call left chosen.
    void add (int firstRow, int lastRow)
    {
        files().selectRow (firstRow);
        files().selectRangeOfRows (firstRow, lastRow);
        push ("ADD >");
    }
};

TEST_F (Browser, previewsWhatIsChosenWhilePreviewIsOn)
{
    EXPECT_THAT (heard(), IsEmpty());
    // Row 3 is vel2, because broken.wav takes row 0.
    files().selectRow (3);
    EXPECT_THAT (heard(), ElementsAre (2));

    // Coming back to a folder marks its file again, which is not a choice.
    push ("CANCEL");
    push ("LOAD SAMPLE");
    EXPECT_EQ (files().getSelectedRow(), 3);
    EXPECT_THAT (heard(), IsEmpty());

    window->button ("PREVIEW").setToggleState (false, juce::sendNotificationSync);
    files().selectRow (2);
    EXPECT_THAT (heard(), IsEmpty());
}

TEST_F (Browser, loadsTheBinOnlyOnLoad)
{
    add (0, 2);
    // The ranges overlap in row 2: broken, vel0 and vel1, then vel1 and vel2. vel1 counts once,
    // which gives 4 in the bin.
    add (2, 3);
    push ("CANCEL");
    settle();
    EXPECT_THAT (loaded(), IsEmpty());
    EXPECT_FALSE (bin().isVisible());

    push ("LOAD SAMPLE");
    EXPECT_EQ (binSize(), 4);
    push ("LOAD");

    EXPECT_THAT (loaded(), ElementsAre ("vel0_rr0", "vel1_rr0", "vel2_rr0"));
    EXPECT_EQ (binSize(), 3); // the broken file has dropped out
    EXPECT_EQ (window->getSampleLabelText(), "3 layers loaded");
    EXPECT_EQ (rig->getLastDirectory(), folder / "a/b/home/kit");
}

TEST_F (Browser, removeAndClearActAtOnce)
{
    add (1, 4);
    bin().selectRow (0);
    // Rows 0 and 2 of the bin are vel0 and vel2, so vel1 and vel3 stay, without a press of "LOAD".
    bin().flipRowSelection (2);
    push ("< REMOVE");
    EXPECT_THAT (loaded(), ElementsAre ("vel1_rr0", "vel3_rr0"));
    EXPECT_EQ (bin().getNumSelectedRows(), 0);

    push ("< REMOVE"); // with nothing chosen
    EXPECT_EQ (binSize(), 2);

    push ("CLEAR");
    push ("CANCEL");
    EXPECT_EQ (binSize(), 0);
    EXPECT_EQ (window->getSampleLabelText(), "No sample loaded");
}

TEST_F (Browser, aDoubleClickAddsAFileOnceAndMakesItTheOneToRemove)
{
    const auto doubleClick = [this] (int row)
    {
        // Rows are 19 pixels high, so y = 19 * row + 5 lies inside the row: 24 for row 1. The
        // point is then converted, since the click takes editor coordinates.
        auto* component = files().getComponentAt (20, 19 * row + 5);
        const auto position = window->editor->getLocalPoint (component, Point (5.0f, 5.0f));
        window->click (position, 1, component);
        window->doubleClick();
    };

    // The second visit to row 1 adds nothing but marks vel0 again, so "< REMOVE" takes vel0 and
    // not vel1, the last one added.
    for (const auto row : { 1, 2, 1 })
        doubleClick (row);

    EXPECT_EQ (binSize(), 2);
    push ("< REMOVE");
    EXPECT_THAT (loaded(), ElementsAre ("vel1_rr0"));
}

TEST_F (Browser, aLoadThatFailsLeavesTheKitAndTheBin)
{
    rig->loadSampleFile (folder / "a/b/home/kit/vel2_rr0.wav");
    add (0, 0);
    push ("LOAD");
    EXPECT_THAT (loaded(), ElementsAre ("vel2_rr0"));
    EXPECT_EQ (binSize(), 1);

    // Opening takes in what is loaded, and marks it.
    push ("LOAD SAMPLE");
    settle();
    const auto marked = window->takePicture();
    rig->clearSamples();

    EXPECT_EQ (binSize(), 2);
    // The bin starts at y = 124, so this is its second row, that of vel2. Clearing the processor
    // takes away the mark but not the row.
    EXPECT_TRUE (Area (472, 143, 220, 19).contains (findChangedArea (marked, window->takePicture())));
    EXPECT_FALSE (findChangedArea (marked, window->takePicture()).isEmpty());
}

} // namespace
} // namespace strikehold::test
