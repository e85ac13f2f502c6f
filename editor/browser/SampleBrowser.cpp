/*
 * Ties the browser's widgets to FolderColumns and Bin, and hands the finished bin to the
 * processor. A choice in a list arrives in handleBrowserRow(), which updates one of the two; the
 * boxes are then refreshed from them. Buttons work through runCommand(), which restores the active
 * list and its focus. LOAD, REMOVE and CLEAR end in applyBin(), whereas CANCEL just closes and
 * leaves the bin as it is. The owner has to keep calling tick(), which moves the fade and hides
 * the widgets once it has run out.
 */
#include "editor/browser/SampleBrowser.h"

#include "editor/Animation.h"
#include "editor/Layout.h"
#include "editor/Theme.h"
#include "editor/widgets/ControlButtonLookAndFeel.h"

namespace strikehold
{
namespace
{

namespace style = theme::browser;

constexpr float faintestVisibleFade = 0.01f;

void styleLabel (juce::Label& label, const juce::String& text, const juce::Font& font)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centredLeft);
    label.setColour (juce::Label::textColourId, style::text);
    label.setFont (font);
}

} // namespace

SampleBrowser::SampleBrowser (juce::Component& window, NewProjectAudioProcessor& processorToUse,
                              juce::LookAndFeel& buttonLookAndFeel)
    : processor (processorToUse)
{
    styleLabel (browserTitleLabel, "LOAD SAMPLES", theme::boldFont (style::titleFontHeight));
    styleLabel (browserPathLabel, {}, theme::plainFont (style::pathFontHeight));
    styleLabel (binLabel, "BIN", theme::boldFont (style::binFontHeight));
    setUpButtons (buttonLookAndFeel);

    window.addChildComponent (browserPathLabel); // has no place in the layout, and is never shown

    for (auto* widget : fadingWidgets)
        window.addChildComponent (widget);
}

void SampleBrowser::setUpButtons (juce::LookAndFeel& lookAndFeel)
{
    const auto setUp = [&] (juce::TextButton& button, std::function<void()> command)
    {
        button.setLookAndFeel (&lookAndFeel);
        button.getProperties().set (ControlButtonLookAndFeel::smallTextProperty, true);
        // A click on a button must not take the keyboard from the lists, where runCommand() puts
        // it back.
        button.setMouseClickGrabsKeyboardFocus (false);
        button.onClick = [this, run = std::move (command)] { runCommand (run); };
    };

    // Wraps a navigation method so that the lists are rebuilt only if it listed the columns anew.
    // A failed step leaves rows and selections alone.
    const auto navigate = [this] (bool (FolderColumns::*go)())
    {
        return [this, go]
        {
            if ((folders.*go)())
                showColumns();
        };
    };

    setUp (browserLoadButton, [this] { closeBrowser (true); });
    setUp (browserCancelButton, [this] { closeBrowser (false); });
    setUp (browserBackButton, navigate (&FolderColumns::goBack));
    setUp (browserUpButton, navigate (&FolderColumns::goUp));
    setUp (browserHomeButton, navigate (&FolderColumns::goHome));
    setUp (previewButton, [] {}); // its toggle state is the setting
    setUp (binAddButton, [this] { addToBin(); });
    setUp (binRemoveButton, [this] { removeFromBin(); });
    setUp (binClearButton, [this] { clearBin(); });

    previewButton.setClickingTogglesState (true);
    previewButton.setToggleState (true, juce::dontSendNotification);
}

void SampleBrowser::setBounds (juce::Rectangle<int> browserArea)
{
    const auto layout = layoutBrowser (browserArea);

    browserTitleLabel.setBounds (layout.title);
    browserBackButton.setBounds (layout.back);
    browserUpButton.setBounds (layout.up);
    browserHomeButton.setBounds (layout.home);
    previewButton.setBounds (layout.preview);
    binAddButton.setBounds (layout.add);
    binRemoveButton.setBounds (layout.remove);
    binClearButton.setBounds (layout.clear);
    browserLoadButton.setBounds (layout.load);
    browserCancelButton.setBounds (layout.cancel);
    binLabel.setBounds (layout.binLabel);
    binList.box.setBounds (layout.binList);

    for (size_t i = 0; i < columnLists.size(); ++i)
        columnLists[i].box.setBounds (layout.columns[i]);
}

//==============================================================================
void SampleBrowser::openBrowser()
{
    // Set before anything asks for the focus, because BrowserList::focus() does nothing while
    // isOpen() is false.
    browserOpen = true;
    // Adds to what the bin already holds, so files collected before a CANCEL are still there.
    bin.takeIn (processor.getSelectedFiles());
    folders.open();
    showColumns();

    for (auto* widget : fadingWidgets)
        widget->setVisible (true);

    binList.reload();

    if (bin.getSelection() >= 0)
        binList.box.selectRow (bin.getSelection());

    // Has to follow the loop that shows the widgets: a box that is not showing gets no focus.
    columnLists[0].focus();
}

void SampleBrowser::closeBrowser (bool apply)
{
    if (apply)
        applyBin();

    // From here on, the focus request that runCommand() makes after the command has no effect.
    browserOpen = false;
}

bool SampleBrowser::tick()
{
    const auto changed = easeOverlay (browserFade, browserOpen);
    const auto visible = browserFade > faintestVisibleFade;

    for (auto* widget : fadingWidgets)
    {
        // Transparency alone would not do: a visible component with alpha 0 still receives mouse
        // clicks.
        widget->setVisible (visible);
        widget->setAlpha (browserFade);
    }

    // The listings are kept until the fade is over, since the lists paint from them while they
    // disappear. Later ticks repeat this on empty arrays.
    if (! browserOpen && ! visible)
        folders.release();

    return changed;
}

//==============================================================================
const juce::Array<juce::File>& SampleBrowser::getEntries (int column) const
{
    // The bin's column is -1, so it must be told apart before the number is used as an index.
    return column == binColumn ? bin.getFiles() : folders[column].columnFiles;
}

bool SampleBrowser::isLoaded (const juce::File& file) const
{
    return processor.getSelectedFiles().contains (file);
}

void SampleBrowser::handleBrowserRow (int column, int row, bool isDoubleClick)
{
    // showColumns() selects the rows on the path. Taken as choices, these would enter their
    // folders again and call showColumns() from within itself.
    if (refreshingColumns)
        return;

    activeList = column;

    if (column == binColumn)
    {
        bin.select (row);

        // A valid selection shows that `row` exists. Row -1, sent when nothing is selected any
        // more, clears the selection and plays nothing.
        if (bin.getSelection() >= 0)
            preview (bin.getFiles()[row]);

        return;
    }

    const auto choice = folders.choose (column, row);

    // A single click is enough to enter a folder; the double click matters for audio files alone.
    if (choice == FolderColumns::Choice::folder)
        showColumns();

    if (choice != FolderColumns::Choice::audioFile)
        return;

    const auto file = folders.getCurrentFile();
    browserPathLabel.setText (file.getFullPathName(), juce::dontSendNotification);
    preview (file);

    if (isDoubleClick)
    {
        runCommand (
            [&]
            {
                // add() refuses a file that is already in the bin, but the search finds it either
                // way. With a and b in the bin, a double click on a adds nothing and makes row 0
                // the remembered one. If no rows are selected in the bin's box, REMOVE then takes
                // that file.
                bin.add (file);
                bin.select (bin.getFiles().indexOf (file));
                binList.update();
            });
    }
}

/** Whatever a command does to the lists' selections, the keyboard goes back to the list that the user was in. */
void SampleBrowser::runCommand (const std::function<void()>& command)
{
    // Saved because handleBrowserRow() overwrites activeList even when the program changes a
    // selection. CLEAR used from column 2 can make the bin's list report row -1, which would leave
    // the bin active.
    const auto listInUse = activeList;
    command();
    activeList = listInUse;
    focusActiveList();
}

void SampleBrowser::focusActiveList()
{
    (activeList == binColumn ? binList : columnLists[(size_t) activeList]).focus();
}

void SampleBrowser::showColumns()
{
    // Switched on for the whole rebuild, as both reload() and selectRow() report to
    // handleBrowserRow(). It is reset on leaving the scope.
    const juce::ScopedValueSetter refreshing (refreshingColumns, true);

    for (int column = 0; column < FolderColumns::numColumns; ++column)
    {
        auto& list = columnLists[(size_t) column];
        list.reload();

        if (const auto row = folders[column].columnSelection; row >= 0)
            list.box.selectRow (row);
    }

    browserPathLabel.setText ({}, juce::dontSendNotification);
}

void SampleBrowser::preview (const juce::File& file)
{
    // The toggle is read at each choice, so switching it affects the next file and does not stop
    // one already playing.
    if (previewEnabled())
        processor.previewFile (file);
}

//==============================================================================
void SampleBrowser::addToBin()
{
    auto added = false;

    // With the bin active there is no column to read selected rows from, and -1 would be no valid
    // index.
    if (activeList != binColumn)
    {
        const auto& entries = folders[activeList].columnFiles;

        for (int row = 0; row < entries.size(); ++row)
            if (columnLists[(size_t) activeList].box.isRowSelected (row))
                added |= bin.add (entries[row]);
    }

    // The current file is a fallback, tried when no selected row gave a new file. Folders and an
    // empty current file are refused by Bin::add(), so nothing is refreshed for them.
    if (added || bin.add (folders.getCurrentFile()))
        binList.update();
}

void SampleBrowser::removeFromBin()
{
    const auto binWasActive = activeList == binColumn;

    // With nothing to remove, the kit is not loaded again.
    if (! bin.remove (binList.box.getSelectedRows()))
        return;

    binList.reload();

    if (binWasActive && bin.getSelection() >= 0)
        binList.box.selectRow (bin.getSelection());

    // The whole bin goes to the processor at once, including files added since the last LOAD. A
    // later CANCEL does not undo that.
    applyBin();
}

void SampleBrowser::clearBin()
{
    bin.clear();
    binList.reload();
    applyBin();
}

// An empty bin unloads the kit. If loading fails, the bin and the last directory stay unchanged,
// but onKitChange is called all the same.
void SampleBrowser::applyBin()
{
    if (bin.getFiles().isEmpty())
    {
        processor.clearSamples();
    }
    else if (processor.loadSampleFiles (bin.getFiles()))
    {
        processor.setLastDirectory (bin.getFiles().getFirst().getParentDirectory());
        // Takes the processor's own list back, so that the bin matches what it reports as loaded.
        // The directory is read from the bin before this replaces it.
        bin.replaceWith (processor.getSelectedFiles());
    }

    juce::NullCheckedInvocation::invoke (onKitChange);
}

} // namespace strikehold
