#pragma once

#include "editor/browser/Bin.h"
#include "editor/browser/BrowserList.h"
#include "editor/browser/FolderColumns.h"
#include "processor/PluginProcessor.h"

namespace strikehold
{

/** The sample browser's widgets, over FolderColumns and Bin. They are children of the window itself, which thus
    hears every press that falls between them.
*/
class SampleBrowser final : private SampleBrowserColumnModel::Owner
{
public:
    SampleBrowser (juce::Component& window, NewProjectAudioProcessor& processorToUse,
                   juce::LookAndFeel& buttonLookAndFeel);

    void setBounds (juce::Rectangle<int> browserArea);

    void openBrowser();
    void closeBrowser (bool apply);
    bool isOpen() const noexcept override { return browserOpen; }
    float getFade() const noexcept { return browserFade; }

    /** Fades the widgets in or out. Tells whether the picture changed. */
    bool tick();

    /** Empties the bin and unloads the kit. */
    void clearBin();

    /** Called after the browser has loaded or unloaded the kit. */
    std::function<void()> onKitChange;

private:
    static constexpr int binColumn = SampleBrowserColumnModel::binColumn;

    const juce::Array<juce::File>& getEntries (int column) const override;
    bool isLoaded (const juce::File& file) const override;
    void handleBrowserRow (int column, int row, bool isDoubleClick) override;

    void setUpButtons (juce::LookAndFeel& lookAndFeel);
    void runCommand (const std::function<void()>& command);
    void focusActiveList();
    void showColumns();
    bool previewEnabled() const noexcept { return previewButton.getToggleState(); }
    void preview (const juce::File& file);

    void addToBin();
    void removeFromBin();
    void applyBin();

    NewProjectAudioProcessor& processor;

    FolderColumns folders;
    Bin bin;
    bool browserOpen = false;
    float browserFade = 0.0f;
    int activeList = 0;             // the column used last, or binColumn
    bool refreshingColumns = false; // the lists report the selections that showColumns() makes as if a user had

    juce::Label browserTitleLabel, browserPathLabel, binLabel;
    juce::TextButton browserLoadButton { "LOAD" }, browserCancelButton { "CANCEL" };
    juce::TextButton browserBackButton { "<" }, browserUpButton { "UP" }, browserHomeButton { "HOME" };
    juce::TextButton previewButton { "PREVIEW" };
    juce::TextButton binAddButton { "ADD >" }, binRemoveButton { "< REMOVE" }, binClearButton { "CLEAR" };
    std::array<BrowserList, FolderColumns::numColumns> columnLists {
        { { *this, 0 }, { *this, 1 }, { *this, 2 }, { *this, 3 } }
    };
    BrowserList binList { *this, binColumn };

    const std::array<juce::Component*, 16> fadingWidgets {
        &browserTitleLabel,  &binLabel,           &browserLoadButton,  &browserCancelButton,
        &browserBackButton,  &browserUpButton,    &browserHomeButton,  &previewButton,
        &binAddButton,       &binRemoveButton,    &binClearButton,     &columnLists[0].box,
        &columnLists[1].box, &columnLists[2].box, &columnLists[3].box, &binList.box
    };
};

} // namespace strikehold
