/*
 * Keeps the path to the current folder as up to four listings, side by side. Opening, going back,
 * up or home, and choosing a folder all go through navigateTo(), which sets the folder and has
 * refreshColumns() rebuild every column. Selections are worked out from the path: a column points
 * at the folder that the next one lists, and the last used column points at the current file. The
 * history holds the folders left behind, newest last.
 */
#include "editor/browser/FolderColumns.h"

namespace strikehold
{
namespace
{

bool isHiddenName (const juce::File& file)
{
    return file.getFileName().startsWithChar ('.');
}

juce::Array<juce::File> listWellKnownFolders (const juce::File& root)
{
    juce::Array<juce::File> folders;

    for (const auto* name : { "Applications", "Library", "System", "Users" })
        if (const auto child = root.getChildFile (name); child.isDirectory())
            folders.add (child);

    return folders;
}

juce::Array<juce::File> listFoldersThenAudio (const juce::File& folder)
{
    juce::Array<juce::File> folders, files;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto child = entry.getFile();

        if (isHiddenName (child))
            continue;

        if (entry.isDirectory())
            folders.add (child);
        else if (isSupportedAudioFile (child))
            files.add (child);
    }

    // Each group is sorted by itself before they are joined, which keeps the folders ahead of the
    // files.
    folders.sort();
    files.sort();
    folders.addArray (files);
    return folders;
}

/** The way to a folder, outermost first, from no more than `count` folders up. */
juce::Array<juce::File> lastAncestors (juce::File folder, int count)
{
    juce::Array<juce::File> chain;

    // Climbs from the folder and inserts each parent in front. The root is its own parent, so
    // meeting the first entry again ends the climb. With a count of 4, /a/b/c/d/e gives b, c, d
    // and e, while /a gives the root and a.
    for (; chain.size() < count && folder.isDirectory() && folder != chain.getFirst();
         folder = folder.getParentDirectory())
        chain.insert (0, folder);

    return chain;
}

} // namespace

bool isSupportedAudioFile (const juce::File& file)
{
    // The second test also turns away a folder whose name ends in .wav.
    return file.hasFileExtension (".wav;.aif;.aiff;.flac;.mp3") && file.existsAsFile();
}

FolderColumns::Places FolderColumns::Places::ofThisSystem()
{
#if JUCE_WINDOWS
    // The current drive: what juce::File makes of "/", though only after an assertion. A working directory on the
    // network has no drive, and then the system's stands in.
    auto path = juce::File::getCurrentWorkingDirectory().getFullPathName();

    // A path on a drive has a colon as its second character: "C:\Work" passes, and its first two
    // characters make the root "C:\".
    if (! path.substring (1).startsWithChar (':'))
        path = juce::File::getSpecialLocation (juce::File::windowsSystemDirectory).getFullPathName();

    const juce::File root (path.substring (0, 2) + "\\");
#else
    const juce::File root ("/");
#endif

    return { root, juce::File::getSpecialLocation (juce::File::userHomeDirectory) };
}

void FolderColumns::open()
{
    folderHistory.clear();

    // The first of these that is still a folder wins. The list holds copies, so navigateTo() can
    // change browserFolder during the loop.
    for (const auto& folder : { browserFolder, places.root, places.home })
        if (navigateTo (folder, false))
            break;
}

void FolderColumns::release()
{
    for (auto& column : columns)
        column.columnFiles.clear();

    folderHistory.clear();
}

// `folder` is a copy because it often comes out of a listing, which the refresh replaces.
bool FolderColumns::navigateTo (juce::File folder, bool addToHistory)
{
    if (! folder.isDirectory())
        return false;

    // Going to the folder already shown adds no entry, or the next step back would seem to do
    // nothing.
    if (addToHistory && browserFolder.isDirectory() && browserFolder != folder)
        folderHistory.add (browserFolder);

    browserFolder = std::move (folder);
    refreshColumns();
    return true;
}

bool FolderColumns::goBack()
{
    // Passes false, since recording the folder being left would make two steps back lead to and
    // fro. The entry is used up even if its folder is gone, and then the columns stay as they are.
    return ! folderHistory.isEmpty() && navigateTo (folderHistory.removeAndReturn (folderHistory.size() - 1), false);
}

bool FolderColumns::goUp()
{
    // At the root the parent is the root again, so this lists the columns anew and adds no
    // history.
    return browserFolder.isDirectory() && navigateTo (browserFolder.getParentDirectory(), true);
}

bool FolderColumns::goHome()
{
    return navigateTo (places.home, true);
}

FolderColumns::Choice FolderColumns::choose (int column, int row)
{
    // The column is not checked here: it must be from 0 to 3, so the bin's -1 must not get this
    // far.
    auto& chosen = columns[(size_t) column];

    if (! juce::isPositiveAndBelow (row, chosen.columnFiles.size()))
        return Choice::nothing;

    chosen.columnSelection = row;
    const auto entry = chosen.columnFiles[row];

    if (entry.isDirectory())
    {
        // Cleared before navigating, because refreshColumns() looks for the current file when it
        // sets the last selection.
        browserFile = juce::File();
        navigateTo (entry, true);
        return Choice::folder;
    }

    // Catches a file that has vanished since it was listed; the current file then stays.
    if (! isSupportedAudioFile (entry))
        return Choice::nothing;

    browserFile = entry;
    return Choice::audioFile;
}

void FolderColumns::refreshColumns()
{
    const auto chain = lastAncestors (browserFolder, numColumns);
    columns = {};

    for (int i = 0; i < chain.size(); ++i)
    {
        auto& column = columns[(size_t) i];
        column.columnFolder = chain[i];
        column.columnFiles = list (column.columnFolder);
        // For the chain root, /a, /a/b, column 0 selects /a, column 1 selects /a/b and column 2
        // the current file. An entry missing from its listing gives -1, for instance a hidden
        // folder.
        column.columnSelection = column.columnFiles.indexOf (i + 1 < chain.size() ? chain[i + 1] : browserFile);
    }
}

juce::Array<juce::File> FolderColumns::list (const juce::File& folder) const
{
    // The root shows only its well-known folders, unless that would make it a dead end.
    if (folder == places.root)
        if (auto wellKnown = listWellKnownFolders (folder); ! wellKnown.isEmpty())
            return wellKnown;

    return listFoldersThenAudio (folder);
}

} // namespace strikehold
