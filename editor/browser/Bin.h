#pragma once

#include <juce_core/juce_core.h>

namespace strikehold
{

/** The files that the next LOAD hands to the processor, without their widget. Never holds a file twice. */
class Bin
{
public:
    const juce::Array<juce::File>& getFiles() const noexcept { return binFiles; }

    /** The row last chosen, or -1. */
    int getSelection() const noexcept { return binSelection; }

    /** A row that is not there clears the selection. */
    void select (int row) noexcept;

    /** Tells whether the file was added: it must be a supported audio file that is not in the bin yet. */
    bool add (const juce::File& file);

    /** Appends those of the loaded files that are missing from the bin and still exist. */
    void takeIn (const juce::Array<juce::File>& loadedFiles);

    void replaceWith (const juce::Array<juce::File>& loadedFiles);

    /** Removes these rows, or the selection if there are none. Tells whether there was anything to remove. */
    bool remove (juce::SparseSet<int> rows);

    void clear() { *this = {}; }

private:
    void selectNearest (int row) noexcept { binSelection = std::min (row, binFiles.size() - 1); }

    juce::Array<juce::File> binFiles;
    int binSelection = -1;
};

} // namespace strikehold
