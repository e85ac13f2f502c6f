/*
 * Paints the rows of a list box from entries that its owner holds, and wins the keyboard focus
 * back after a click. The model stores no entries: it asks the owner by column number whenever it
 * needs them. The box remembers its row count, so whoever changes the entries must call update()
 * or reload() afterwards. A press asks for the focus once, just after the event, and the release
 * starts a short series of further requests.
 */
#include "editor/browser/BrowserList.h"

#include "editor/Theme.h"

namespace strikehold
{
namespace
{

namespace style = theme::browser;

constexpr int rowHeight = 19;
// With the interval below, five requests cover about a quarter of a second after the release.
constexpr int focusRequestsAfterClick = 5;
constexpr int focusRequestIntervalMs = 50;
constexpr juce::juce_wchar checkMark = 0x2713;

void setScrollBarColours (juce::Component& component)
{
    component.setColour (juce::ScrollBar::thumbColourId, style::scrollThumb);
    component.setColour (juce::ScrollBar::backgroundColourId, style::scrollBackground);
    component.setColour (juce::ScrollBar::trackColourId, style::scrollTrack);
}

void drawChevron (juce::Graphics& g, juce::Rectangle<float> row)
{
    const auto x = row.getRight() - 11.0f, y = row.getCentreY();

    juce::Path chevron;
    chevron.startNewSubPath (x, y - 3.5f);
    chevron.lineTo (x + 3.0f, y);
    chevron.lineTo (x, y + 3.5f);
    g.strokePath (chevron, juce::PathStrokeType (1.1f));
}

void paintBrowserRow (juce::Graphics& g, juce::Rectangle<float> row, const juce::String& text, bool isFolder,
                      bool selected)
{
    const auto colour = selected ? style::selectedText : isFolder ? style::folderText : style::text;

    if (selected)
    {
        g.setColour (style::selection);
        g.fillRoundedRectangle (row.reduced (1.0f), 3.0f);
    }

    g.setColour (colour);
    g.setFont (theme::plainFont (style::rowFontHeight));
    g.drawText (text, row.withTrimmedLeft (8.0f).withTrimmedRight (10.0f), juce::Justification::centredLeft, true);

    if (isFolder)
    {
        g.setColour (colour.withAlpha (selected ? 0.85f : 0.55f));
        drawChevron (g, row);
    }
}

} // namespace

void SampleBrowserColumnModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    // A list box also asks for the empty rows below its last entry, which must not be looked up.
    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return;

    const auto entry = owner.getEntries (column)[row];
    const auto inBin = column == binColumn;
    // A root folder has an empty file name, which would leave its row blank.
    auto text = entry.getFileName().isEmpty() ? juce::String ("Macintosh HD") : entry.getFileName();

    // The disk is checked first, so a loaded file that has since been deleted shows no mark.
    if (inBin && entry.existsAsFile() && owner.isLoaded (entry))
        text = juce::String::charToString (checkMark) + " " + text;

    paintBrowserRow (g, juce::Rectangle (width, height).toFloat(), text, ! inBin && entry.isDirectory(), rowIsSelected);
}

BrowserList::BrowserList (SampleBrowserColumnModel::Owner& ownerToUse, int column)
    : model (ownerToUse, column),
      owner (ownerToUse)
{
    const auto isBin = column == SampleBrowserColumnModel::binColumn;

    box.setName (isBin ? "SampleBrowserBin" : "SampleBrowserColumn" + juce::String (column));
    // The box keeps just a pointer to the model. The model is declared before the box, so it is
    // built earlier and destroyed later.
    box.setModel (&model);
    // Clicks land on the box's child components; `true` passes theirs on to this listener as well.
    box.addMouseListener (this, true);
    box.setRowHeight (rowHeight);
    box.setMultipleSelectionEnabled (true);
    box.setColour (juce::ListBox::backgroundColourId, style::listBackground);
    box.setColour (juce::ListBox::outlineColourId, style::listOutline);
    box.setColour (juce::ListBox::textColourId, style::text);
    setScrollBarColours (box);

    if (! isBin)
    {
        setScrollBarColours (box.getVerticalScrollBar());
        setScrollBarColours (box.getHorizontalScrollBar());
    }
}

void BrowserList::focus()
{
    // A component that is showing sits in a window, so getPeer() below cannot return null.
    if (! owner.isOpen() || ! box.isShowing())
        return;

    // On X11 the news that the focus has gone can be held up, and JUCE asks for nothing that it believes it has.
    box.getPeer()->grabFocus();
    box.grabKeyboardFocus();
}

void BrowserList::mouseDown (const juce::MouseEvent&)
{
    // Ends the series of an earlier click. The new request waits for the message loop, so that it
    // comes after the handling of this press.
    stopTimer();
    triggerAsyncUpdate();
}

void BrowserList::mouseUp (const juce::MouseEvent&)
{
    focusRequestsLeft = focusRequestsAfterClick;
    startTimer (focusRequestIntervalMs);
}

void BrowserList::timerCallback()
{
    focus();

    // The count drops after each request, so 5 allows five of them. A pointer that has left the
    // list ends the series after the current one.
    if (--focusRequestsLeft == 0 || ! box.isMouseOver (true))
        stopTimer();
}

void BrowserList::update()
{
    box.updateContent();
    box.repaint();
}

void BrowserList::reload()
{
    update();
    box.deselectAllRows();
}

} // namespace strikehold
