/*
 * Edits the bin's list of files and keeps the remembered row within it: what can shorten the list
 * here ends in selectNearest().
 */
#include "editor/browser/Bin.h"

#include "editor/browser/FolderColumns.h"

namespace strikehold
{

void Bin::select (int row) noexcept
{
    binSelection = juce::isPositiveAndBelow (row, binFiles.size()) ? row : -1;
}

bool Bin::add (const juce::File& file)
{
    return isSupportedAudioFile (file) && binFiles.addIfNotAlreadyThere (file);
}

void Bin::takeIn (const juce::Array<juce::File>& loadedFiles)
{
    for (const auto& file : loadedFiles)
        if (file.existsAsFile())
            binFiles.addIfNotAlreadyThere (file);
}

void Bin::replaceWith (const juce::Array<juce::File>& loadedFiles)
{
    binFiles = loadedFiles;
    selectNearest (binSelection);
}

bool Bin::remove (juce::SparseSet<int> rows)
{
    // Rows past the end go first, or they would count as a choice and keep the remembered row from
    // standing in.
    rows.removeRange ({ binFiles.size(), std::numeric_limits<int>::max() });

    if (rows.isEmpty() && binSelection >= 0)
        rows.addRange ({ binSelection, binSelection + 1 });

    if (rows.isEmpty())
        return false;

    // Works from the last range down, since removing a lower one would shift the rows above it.
    for (auto i = rows.getNumRanges(); --i >= 0;)
        binFiles.removeRange (rows.getRange (i).getStart(), rows.getRange (i).getLength());

    // rows[0] is the lowest row removed. Taking rows 1 and 3 from five files leaves three and
    // gives row 1, formerly row 2; an emptied list gives -1.
    selectNearest (rows[0]);
    return true;
}

} // namespace strikehold
