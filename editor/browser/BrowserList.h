#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace strikehold
{

/** Shows one of the browser's lists of files, a folder column or the bin, and reports what is chosen in it. */
class SampleBrowserColumnModel final : public juce::ListBoxModel
{
public:
    static constexpr int binColumn = -1;

    struct Owner
    {
        virtual ~Owner() = default;

        virtual bool isOpen() const = 0;
        virtual const juce::Array<juce::File>& getEntries (int column) const = 0;
        virtual bool isLoaded (const juce::File& file) const = 0;

        /** Also called when the program changes a selection, and with row -1 when there is none left. */
        virtual void handleBrowserRow (int column, int row, bool isDoubleClick) = 0;
    };

    SampleBrowserColumnModel (Owner& ownerToUse, int columnToShow) : owner (ownerToUse), column (columnToShow) {}

    int getNumRows() override { return owner.getEntries (column).size(); }
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged (int row) override { owner.handleBrowserRow (column, row, false); }
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override
    {
        owner.handleBrowserRow (column, row, true);
    }

private:
    Owner& owner;
    const int column;
};

/** A list box in the browser's style, with its model. */
class BrowserList final : private juce::MouseListener, private juce::AsyncUpdater, private juce::Timer
{
public:
    BrowserList (SampleBrowserColumnModel::Owner& ownerToUse, int column);

    /** Shows changed entries. */
    void update();

    /** The same, with no row selected. */
    void reload();

    /** Takes the keyboard focus, if the browser is open and the list is on screen. */
    void focus();

    SampleBrowserColumnModel model;
    juce::ListBox box;

private:
    // Some window managers take the focus from a plug-in on every click. When it comes back, JUCE hands it to the
    // list that had it before, so the list that was clicked asks again once that is over.
    void mouseDown (const juce::MouseEvent&) override;
    void handleAsyncUpdate() override { focus(); }

    // The host, which was handed the focus, may act on that only after the button is up again. So the list goes on
    // asking for a moment, unless the pointer leaves it: the user may be on the way to another window.
    void mouseUp (const juce::MouseEvent&) override;
    void timerCallback() override;

    const SampleBrowserColumnModel::Owner& owner;
    int focusRequestsLeft = 0;
};

} // namespace strikehold
