/*
 * Checks what a saved project brings back, and what becomes of it when files are missing or the
 * data is damaged. Most tests save one rig and restore into a second, or restore handmade XML and
 * then look at the selected files and the next save. A kit is saved as a list of paths, and as a
 * layout with the number of files in each layer if the user has rearranged it. A list that cannot
 * be loaded is carried into later saves until something replaces it.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct State : testing::Test
{
    // Puts everything into attributes of the root element and adds no parameter entries.
    static juce::XmlElement makeState (std::initializer_list<std::pair<const char*, juce::String>> properties)
    {
        juce::XmlElement state ("PARAMETERS");

        for (const auto& [name, value] : properties)
            state.setAttribute (name, value);

        return state;
    }

    juce::String path (int index) const { return kit[index].getFullPathName(); }

    // Returns the saved file list and layout. An attribute that is absent reads as an empty
    // string, so "" in an expectation also covers a layout that was not written.
    static std::pair<juce::String, juce::String> savedKit (Rig& saver)
    {
        const auto state = saver.saveXml();
        return { state->getStringAttribute ("selectedSampleFiles"), state->getStringAttribute ("sampleLayout") };
    }

    // The order matters: the kit is written into the folder, so the folder must exist first. It is
    // also destroyed last, after the rigs that use its files.
    const TempFolder folder;
    const juce::Array<juce::File> kit = writeProbeKit (folder, 3, 1);
    Rig rig, reopened;
};

TEST_F (State, makesARoundTrip)
{
    auto files = kit;
    // The name holds characters that XML has to escape, and the file lies in a subfolder with a
    // foreign name.
    files.add (folder.write (foreignName + "/a&b 'c' vel7.wav", noise (0.5f, 100)));
    rig->loadSampleFiles (files);

    for (auto* parameter : rig->getParameters())
        parameter->setValueNotifyingHost (parameter->isDiscrete() ? 1.0f : 0.3f);

    reopened.restore (rig.save());

    // Compares with what the first rig holds and not with 0.3, because a parameter may snap to the
    // nearest step.
    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR (reopened->getParameters()[i]->getValue(), rig->getParameters()[i]->getValue(), 1.0e-6f) << i;

    EXPECT_EQ (reopened->getSelectedFiles(), files);
    // The last file lies in a subfolder, yet the directory remembered is that of the first.
    EXPECT_EQ (reopened->getLastDirectory(), folder.folder);
    EXPECT_FALSE (rig.saveXml()->hasAttribute ("sampleLayout"));
}

TEST_F (State, skipsWhatIsMissingAndToleratesSloppyLists)
{
    // The list mixes spaces around paths, blank lines, both kinds of line end, a missing file and
    // a path with a detour through "..". The two files that exist come back in the kit's order,
    // not in the list's.
    const auto list =
        "  " + path (2) + " \r\n\r\nC:\\gone.wav\r" + folder.folder.getFullPathName() + "/x/../" + kit[0].getFileName();
    auto state = makeState ({ { "selectedSampleFiles", list }, { "note", "kept" } });
    // The name of the root element does not matter, and an attribute the plug-in does not know
    // survives to the next save.
    state.setTagName ("ANYTHING");
    rig.restore (state);

    EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (kit[0], kit[2]));
    EXPECT_EQ (rig.saveXml()->getStringAttribute ("note"), "kept");
}

TEST_F (State, withoutUsableFilesLeavesTheKitAlone)
{
    rig->loadSampleFile (kit[1]);
    rig.restore (makeState ({}));
    // The single old entry names a file that exists, but it is not used because the newer list is
    // present, even though nothing in that list can be found.
    rig.restore (makeState (
        { { "selectedSampleFiles", "gone.wav" }, { "selectedSampleFile", path (0) }, { "lastDirectory", path (2) } }));

    EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (kit[1]));
    EXPECT_EQ (savedKit (rig).first, path (1));
    EXPECT_EQ (rig->getLastDirectory(), kit[2]);
}

TEST_F (State, keepsAKitWhoseDriveIsUnplugged)
{
    const TempFolder elsewhere;
    rig->loadSampleFiles (kit);
    // Moving the folder away makes every path in the kit invalid, as an unplugged drive would.
    ASSERT_TRUE (folder.folder.moveFileTo (elsewhere / "drive"));

    // Works on the loaded kit, so the missing files do not matter. The softest sample goes to the
    // second place in the top layer, which leaves the layers with 0, 1 and 2 files.
    rig->moveSample (0, 0, 2, 1);
    reopened.restore (rig.save());
    ASSERT_TRUE ((elsewhere / "drive").moveFileTo (folder.folder));

    reopened.prepare (rate); // is no cause to try again
    EXPECT_EQ (reopened->getStatusText(), "No sample loaded");
    EXPECT_THAT (items (reopened->getSelectedFiles()), IsEmpty());
    EXPECT_THAT (playPeaks (reopened, { 0.9f }), IsEmpty());

    // This rig never had the samples, but its save still carries their list and layout. Restoring
    // that save is what makes it look for the files again.
    reopened.restore (reopened.save());
    EXPECT_THAT (items (reopened->getSelectedFiles()), ElementsAre (kit[1], kit[2], kit[0]));
    EXPECT_EQ (savedKit (reopened).second, "0,1,2");
}

TEST_F (State, carriesAnUnreachableKitOnWordForWordUntilSomethingReplacesIt)
{
    const juce::String list ("Q:\\Kits\\soft.wav\n/Volumes/Kits/loud.wav");

    // Each case gives an action and the list and layout that the next save must hold. A failed
    // load, a preview and an unreadable state leave the unreachable kit as it was. A successful
    // load, a clear or a readable state replaces it, even if that state names no file or one that
    // is missing.
    const std::tuple<std::function<void()>, juce::String, juce::String> cases[] {
        { [&] { rig->loadSampleFile (folder / "gone.wav"); }, list, "0,2" },
        { [&] { rig->previewFile (kit[0]); }, list, "0,2" },
        { [&] { rig.restore (wrapStateText ("no state")); }, list, "0,2" },
        { [&] { rig->loadSampleFile (kit[0]); }, path (0), "" },
        { [&] { rig->clearSamples(); }, "", "" },
        { [&] { rig.restore (makeState ({})); }, "", "" },
        { [&] {
             rig.restore (makeState ({ { "selectedSampleFile", "old.wav" } }));
         },
          "old.wav", "" },
    };

    for (const auto& [action, files, layout] : cases)
    {
        // Removes what the case before has left, so that each one starts from the same unreachable
        // kit.
        rig->clearSamples();
        rig.restore (makeState ({ { "selectedSampleFiles", list }, { "sampleLayout", "0,2" } }));
        action();
        EXPECT_EQ (savedKit (rig), std::pair (files, layout));
    }
}

TEST_F (State, readsTheOldSingleFileButDoesNotBringItBackOnceCleared)
{
    rig.restore (makeState ({ { "selectedSampleFile", path (1) } }));
    EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (kit[1]));

    // Clearing must also drop the old entry from the saved state, or the next restore would load
    // the file again.
    rig->clearSamples();
    reopened.restore (rig.save());
    EXPECT_THAT (items (reopened->getSelectedFiles()), IsEmpty());
}

TEST_F (State, keepsARearrangedGridUntilTheNextLoadOrClear)
{
    const auto expectArrangement = [] (Rig& player)
    {
        // The probe tells the layer that a sample was named for. The softest now takes turns with the loudest.
        EXPECT_THAT (pluck (playPeaks (player, { 0.2f, 1.0f, 1.0f }), &PlayedHit::layer), ElementsAre (1, 2, 0));
        // One bit for each layer, with the softest in the lowest bit: layer 0 is empty, and layers
        // 1 and 2 hold samples. A soft hit therefore plays from layer 1.
        EXPECT_EQ (player->getLayerOutline().holdsSamples, 0b110);
    };

    rig->loadSampleFiles (kit);
    rig->moveSample (0, 0, 2, 1);
    rig.prepare (rate);
    expectArrangement (rig);

    reopened.restore (rig.save());
    reopened.prepare (rate);
    expectArrangement (reopened);

    // One rig leaves the arrangement by a new load and the other by a clear, and both must stop
    // saving a layout.
    rig->loadSampleFiles (kit);
    reopened->clearSamples();
    EXPECT_FALSE (rig.saveXml()->hasAttribute ("sampleLayout"));
    EXPECT_FALSE (reopened.saveXml()->hasAttribute ("sampleLayout"));
}

TEST_F (State, dropsMissingFilesFromAnArrangementAndKeepsTheRestInPlace)
{
    rig->loadSampleFiles (kit);
    rig->moveSample (0, 0, 2, 1);
    // The state is saved while all files exist, with the layout "0,1,2". The deleted file was
    // alone in layer 1, so that layer's count falls to 0 and the other two stay in the top layer.
    const auto state = rig.save();
    kit[1].deleteFile();
    reopened.restore (state);

    EXPECT_THAT (items (reopened->getSelectedFiles()), ElementsAre (kit[2], kit[0]));
    EXPECT_EQ (reopened.saveXml()->getStringAttribute ("sampleLayout"), "0,0,2");
}

TEST_F (State, ignoresALayoutThatDoesNotFit)
{
    // The state lists two files. These layouts add up to 1 or 3, hold a negative number, a letter
    // or a gap, exceed 32 bits (4294967298 would wrap to 2), or name 129 layers. In each case the
    // files are arranged as in an ordinary load, which also puts them back in the kit's order.
    for (const auto& layout : juce::StringArray { "1", "2,1", "3,-1", "1,x,1", "1,,1", "4294967298",
                                                  juce::String::repeatedString ("0,", 128) + "2" })
    {
        rig.restore (makeState ({ { "selectedSampleFiles", path (1) + "\n" + path (0) }, { "sampleLayout", layout } }));
        EXPECT_THAT (items (rig->getSelectedFiles()), ElementsAre (kit[0], kit[1])) << layout;
        EXPECT_FALSE (rig.saveXml()->hasAttribute ("sampleLayout")) << layout;
    }
}

TEST_F (State, thatIsBrokenOrHostileChangesNothing)
{
    const auto repeat = [] (const char* text, int count)
    { return juce::String::repeatedString (text, count).toStdString(); };

    // Covers empty and unfinished XML, broken UTF-8, unfinished character references, 200000
    // nested elements, which would exhaust the stack of a reader that recurses without a limit,
    // and an entity that refers to itself.
    const std::string texts[] {
        "",
        "not XML",
        "<A><B>",
        "<A b='\xf0",
        "<?xml \xf3\xf3\xf3\xf3\xf3\xf3\xf3\xf3?><A/>",
        "<A><?b?>text</A>",
        "<A b='&#x",
        "<A>&<B c='&#x;</A>",
        repeat ("<A>", 200000) + repeat ("</A>", 200000),
        "<!DOCTYPE A [<!ENTITY a '&a;&a;'>]><A b='&a;'/>",
    };

    rig.set (id::mix, 0.25f);
    rig->loadSampleFiles (kit);
    const auto before = rig.save();

    // No data at all, a valid state cut off after 8 bytes, and data that is long enough but has no
    // header.
    rig->setStateInformation (nullptr, 0);
    rig->setStateInformation (before.getData(), 8);
    rig.restore (juce::MemoryBlock ("no header, but long enough", 26));

    for (const auto& text : texts)
        rig.restore (wrapStateText (text));

    EXPECT_EQ (rig.save(), before);
}

TEST_F (State, withAbsurdValuesFallsBackToDefaultsAndLimits)
{
    // Moves both parameters off their defaults first, so that a return to the default can be told
    // from a value left alone.
    rig.set (id::mix, 0.25f);
    rig.set (id::rrReset, 0.0f);

    // Numbers that overflow or are not a number give the default, as for mix, output and rrReset.
    // Finite ones out of range end at the nearest limit, so 1e30 becomes 250 ms and -7 becomes the
    // first mode. The base64 attributes announce sizes of -1 and two billion bytes, and the small
    // size of the next save shows that no such block was kept.
    rig.restore (wrapStateText ("<PARAMETERS base64:a='-1.A' base64:b='2000000000.A' base64:='1.A'>text"
                                "<PARAM id='output' value='1e3900166890'/>"
                                "<PARAM id='mix' value='nan'/><PARAM id='rrReset' value='1e999'/>"
                                "<PARAM id='retrigger' value='1e30'/><PARAM id='rrMode' value='-7'/></PARAMETERS>"));

    EXPECT_FLOAT_EQ (rig.get (id::mix), 1.0f);
    EXPECT_NEAR (rig.get (id::output), 0.0f, 1.0e-5f);
    EXPECT_FLOAT_EQ (rig.get (id::rrReset), 1.0f);
    EXPECT_FLOAT_EQ (rig.get (id::retrigger), 250.0f);
    EXPECT_FLOAT_EQ (rig.get (id::rrMode), 0.0f);
    EXPECT_LT (rig.save().getSize(), 2000u);
}

} // namespace
} // namespace strikehold::test
