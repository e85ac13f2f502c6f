#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace strikehold
{

/** An existing file of a type that the window offers to load. */
bool isSupportedAudioFile (const juce::File& file);

/** The browser's four columns without their widgets: the last four folders on the way to the current one. */
class FolderColumns
{
public:
    static constexpr int numColumns = 4;

    struct Places
    {
        static Places ofThisSystem();

        juce::File root, home;
    };

    struct Column
    {
        juce::File columnFolder;             // none if the path is shorter than the columns
        juce::Array<juce::File> columnFiles; // sub-folders, then audio files
        int columnSelection = -1;            // the way to the next column, or the current file
    };

    explicit FolderColumns (Places placesToUse = Places::ofThisSystem()) : places (std::move (placesToUse)) {}

    const Column& operator[] (int column) const noexcept { return columns[(size_t) column]; }
    const juce::File& getCurrentFolder() const noexcept { return browserFolder; }
    const juce::File& getCurrentFile() const noexcept { return browserFile; }

    /** Lists the folder last shown, or the root, with an empty history. */
    void open();

    /** Lets go of the listings and the history; the current folder and file stay. */
    void release();

    // Each tells whether the columns were listed anew. Something that is not a folder changes nothing.
    bool navigateTo (juce::File folder, bool addToHistory);
    bool goBack();
    bool goUp();
    bool goHome();

    enum class Choice
    {
        nothing,
        folder,
        audioFile
    };

    /** Enters the folder in this row, or makes its audio file the current one. */
    Choice choose (int column, int row);

private:
    void refreshColumns();
    juce::Array<juce::File> list (const juce::File& folder) const;

    Places places;
    std::array<Column, numColumns> columns;
    juce::File browserFolder, browserFile;
    juce::Array<juce::File> folderHistory;
};

} // namespace strikehold
