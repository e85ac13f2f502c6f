/*
 * Tests the two models behind the file browser without any window: the columns of folders and the
 * bin of collected files. The columns are given a temporary folder as their root and another as
 * home, so the real disk does not matter, save in the Windows test. They keep the listings they
 * have read until told to open or navigate, which is why tests change the disk first and call
 * `open` afterwards.
 */
#include "editor/browser/Bin.h"
#include "editor/browser/FolderColumns.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Columns : testing::Test
{
    Columns()
    {
        for (const auto* path : { "a/b/c/d/e/deep.wav", "a/z/x.wav", "a/2.WAV", "a/1.mp3", "a/3.ogg", "a/.hidden.wav",
                                  "a/.git/x.wav", "home/y.aif" })
            disk.write (path, "");
    }

    std::vector<juce::String> listing (int column) const
    {
        return pluck (columns[column].columnFiles, &juce::File::getFileName);
    }

    /** The column of the current folder. */
    int current() const
    {
        // The last column is the fallback and is not compared.
        for (int column = 0; column < 3; ++column)
            if (columns[column].columnFolder == columns.getCurrentFolder())
                return column;

        return 3;
    }

    const TempFolder disk;
    FolderColumns columns { { disk.folder, disk / "home" } };
};

TEST_F (Columns, listFoldersAndThenSupportedFiles)
{
    disk.write ("a/" + foreignName + ".flac", "");
    columns.navigateTo (disk / "a", true);

    // The Ogg file, the hidden file and the hidden folder are left out; an extension in capitals
    // is not.
    EXPECT_THAT (listing (current()), ElementsAre ("b", "z", "1.mp3", "2.WAV", foreignName + ".flac"));
}

TEST_F (Columns, showTheLastFourFoldersAndMarkTheWay)
{
    columns.navigateTo (disk / "a/b/c/d/e", true);
    EXPECT_EQ (columns[0].columnFolder, disk / "a/b");
    // Row 0 of `d` is `e`, the folder shown in the next column. Nothing is marked in `e` itself
    // until a file is chosen.
    EXPECT_EQ (columns[2].columnSelection, 0);
    EXPECT_EQ (columns[3].columnSelection, -1);

    EXPECT_EQ (columns.choose (3, 0), FolderColumns::Choice::audioFile);
    columns.open();
    EXPECT_EQ (columns[3].columnSelection, 0);

    // Row 0 of `a/b` is `c`, which becomes the last column, and the chosen file is forgotten.
    EXPECT_EQ (columns.choose (0, 0), FolderColumns::Choice::folder);
    EXPECT_EQ (columns[3].columnFolder, disk / "a/b/c");
    EXPECT_EQ (columns.getCurrentFile(), juce::File());
}

TEST_F (Columns, theRootShowsItsWellKnownFoldersOrElseEverything)
{
    columns.open();
    EXPECT_THAT (listing (current()), ElementsAre ("a", "home"));

    (disk / "Users").createDirectory();
    (disk / "Library").createDirectory();
    columns.open();
    EXPECT_THAT (listing (current()), ElementsAre ("Library", "Users"));
}

TEST_F (Columns, goBackUpAndHome)
{
    columns.open();
    columns.navigateTo (disk / "a/z", true);
    columns.goUp();
    columns.goHome();
    columns.goHome();
    (disk / "a/z").deleteRecursively();

    // The history holds the root, `a/z` and `a`; going home twice added only one step. The step to
    // the deleted `a/z` fails but is used up, so the next call reaches the root.
    EXPECT_TRUE (columns.goBack());
    EXPECT_EQ (columns.getCurrentFolder(), disk / "a");
    EXPECT_FALSE (columns.goBack()); // has vanished
    EXPECT_TRUE (columns.goBack());
    EXPECT_EQ (columns.getCurrentFolder(), disk.folder);
    EXPECT_FALSE (columns.goBack());
}

TEST_F (Columns, copeWithWhatVanishes)
{
    columns.navigateTo (disk / "a", true);
    (disk / "a").deleteRecursively();

    // Rows 0 and 2 are still listed, as `b` and `1.mp3`, but are gone from the disk; -1 and 99
    // were never rows.
    for (const auto row : { -1, 0, 2, 99 })
        EXPECT_EQ (columns.choose (current(), row), FolderColumns::Choice::nothing);

    columns.open();
    EXPECT_EQ (columns.getCurrentFolder(), disk.folder);
}

#if JUCE_LINUX
TEST_F (Columns, copeWithLinksThatLoop)
{
    juce::File::createSymbolicLink (disk / "home/self.wav", "self.wav", true);
    juce::File::createSymbolicLink (disk / "home/again", ".", true);
    columns.goHome();
    // `self.wav` leads only to itself and is not listed. `again` leads back to `home`, so each
    // choice of row 0 goes one level deeper, until `again` no longer resolves and row 0 is the
    // audio file.
    EXPECT_THAT (listing (current()), ElementsAre ("again", "y.aif"));

    // The system gives up on a path after some dozens of links.
    for (int i = 0; i < 100; ++i)
        columns.choose (current(), 0);

    EXPECT_THAT (listing (current()), ElementsAre ("y.aif"));
}
#endif

#if JUCE_WINDOWS
TEST_F (Columns, startOnADriveThoughTheWorkingDirectoryIsOnTheNetwork)
{
    const auto before = juce::File::getCurrentWorkingDirectory();

    if (! juce::File (R"(\\localhost\c$\windows)").setAsCurrentWorkingDirectory())
        GTEST_SKIP() << "the system drive is not shared";

    FolderColumns ofThisSystem;
    ofThisSystem.open();
    // Put back before the checks, as a failed ASSERT leaves the test at once.
    before.setAsCurrentWorkingDirectory();

    ASSERT_FALSE (ofThisSystem[0].columnFiles.isEmpty());

    // For `C:\`, characters 1 and 2 are the colon and the backslash; a network path has a
    // backslash in place of the colon.
    for (const auto& entry : ofThisSystem[0].columnFiles)
        EXPECT_EQ (entry.getFullPathName().substring (1, 3), ":\\");
}
#endif

TEST (BinTest, holdsEachAudioFileOnceAndRemovesRowsOrTheSelection)
{
    const TempFolder folder;
    Bin bin;

    for (const auto* name : { "0.wav", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav" })
        EXPECT_TRUE (bin.add (folder.write (name, "")));

    EXPECT_FALSE (bin.add (folder / "0.wav"));
    EXPECT_FALSE (bin.add (folder.write ("notes.txt", "")));
    bin.takeIn ({ folder / "1.wav", folder / "gone.wav" });
    EXPECT_FALSE (bin.remove ({}));

    juce::SparseSet<int> rows;
    // The end of a range is excluded: these are row 1 and rows 4 to 8, of which only 4 and 5
    // exist.
    rows.addRange ({ 1, 2 });
    rows.addRange ({ 4, 9 });
    EXPECT_TRUE (bin.remove (rows));
    EXPECT_THAT (namesOf (bin.getFiles()), ElementsAre ("0", "2", "3"));

    bin.select (2);
    // With no rows given, the selected file goes. Row 2 was the last, so the selection moves up to
    // row 1.
    EXPECT_TRUE (bin.remove ({}));
    EXPECT_THAT (namesOf (bin.getFiles()), ElementsAre ("0", "2"));
    EXPECT_EQ (bin.getSelection(), 1);
}

} // namespace
} // namespace strikehold::test
