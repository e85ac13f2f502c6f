/*
 * Drives a SampleLibrary through loading, moving and clearing, and checks both what it reports and
 * the LayerSet it publishes through the Exchange. The kit has two layers of two variants, at 0.25
 * and 1.0, so names, order and levels are known beforehand. Loads that fail must leave the
 * previous kit in place.
 */
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

struct Library : testing::Test
{
    // The reference holds until the library publishes again, so read it afresh after each change.
    const LayerSet& published() const { return *exchange->layerSet.getPublished(); }
    std::vector<juce::String> names() const { return namesOf (library.getKitFiles().selectedFiles); }

    const TempFolder folder;
    const juce::Array<juce::File> kit =
        folder.writeKit (2, 2, [] (int layer, int) { return constant (layer == 0 ? 0.25f : 1.0f, 480); });
    // Declared before the library, which refers to it and so has to be destroyed first.
    const std::unique_ptr<Exchange> exchange = std::make_unique<Exchange>();
    SampleLibrary library { *exchange };
};

TEST_F (Library, skipsWhatCannotBeReadAndFailsOnlyIfNothingCan)
{
    const juce::Array<juce::File> unreadable {
        {}, folder.folder, folder / "missing.wav", folder.write ("text.wav", "text"), folder.write ("empty.wav", "")
    };

    auto mixed = unreadable;
    mixed.add (kit[3]);
    EXPECT_TRUE (library.load ({ mixed, {} }));

    EXPECT_FALSE (library.load ({ unreadable, {} }));
    EXPECT_FALSE (library.load ({}));
    // The two failed loads changed nothing: the one readable file of the mixed list is still
    // loaded.
    EXPECT_THAT (names(), ElementsAre ("vel1_rr1"));
    EXPECT_EQ (library.getLastDirectory(), folder.folder);
}

TEST_F (Library, loadsTheKitAgainAtANewRate)
{
    library.load ({ kit, {} });
    // Before a rate is set the library works at 44100 Hz: 480 samples at 48000 Hz become 441.
    EXPECT_EQ (published().layers[0].samples[0].buffer.getNumSamples(), 441);

    library.setSampleRate (96000.0);
    EXPECT_EQ (published().layers[0].samples[0].buffer.getNumSamples(), 960);
}

TEST_F (Library, movesAndSwapsSamples)
{
    // Each move is from layer and variant to layer and variant. An occupied target swaps, and one
    // past the end appends. Layer numbers are limited to the range, so -5 and 9 mean 0 and 1, but
    // a missing source variant or a negative target is refused. The layout stays empty while the
    // order is still the loaded one.
    const std::tuple<std::array<int, 4>, bool, std::vector<juce::String>, std::vector<int>> cases[] {
        { { 0, 0, 1, 1 }, true, { "vel1_rr1", "vel0_rr1", "vel1_rr0", "vel0_rr0" }, { 2, 2 } },
        { { -5, 0, 9, 50 }, true, { "vel0_rr1", "vel1_rr0", "vel1_rr1", "vel0_rr0" }, { 1, 3 } },
        { { 0, 0, 0, 2 }, true, { "vel0_rr1", "vel0_rr0", "vel1_rr0", "vel1_rr1" }, { 2, 2 } },
        { { 1, 1, 1, 1 }, true, namesOf (kit), {} },
        { { 0, 2, 1, 0 }, false, namesOf (kit), {} },
        { { 0, 0, 1, -1 }, false, namesOf (kit), {} },
    };

    EXPECT_FALSE (library.moveSample (0, 0, 1, 0));

    for (const auto& [move, valid, order, layout] : cases)
    {
        library.load ({ kit, {} });
        EXPECT_EQ (library.moveSample (move[0], move[1], move[2], move[3]), valid);
        EXPECT_EQ (names(), order);
        EXPECT_EQ (library.getKitFiles().sampleLayout, layout);
    }
}

TEST_F (Library, relevelsAfterAMoveAndKeepsASampleWhoseFileIsGone)
{
    library.load ({ { kit[0], kit[2] }, {} });
    kit[2].deleteFile();
    library.moveSample (0, 0, 1, 1);

    // The emptied layer stays, at level 0. The sample whose file was deleted still plays in layer
    // 1 but is no longer listed among the kit's files.
    EXPECT_THAT (published().layerLevels, ElementsAre (0.0f, 1.0f));
    EXPECT_THAT (published().layers[1].sampleLevels, ElementsAre (1.0f, 0.25f));
    EXPECT_EQ (library.getLayerOutline().getStats().nonEmptyLayers, 1);
    EXPECT_EQ (library.getLayerOutline().getStats().maxVariants, 2);
    EXPECT_THAT (names(), ElementsAre ("vel0_rr0"));
}

TEST_F (Library, saysWhatIsLoaded)
{
    library.load ({ kit, {} });
    EXPECT_EQ (library.getStatusText(), "4 layers loaded");

    library.load ({ { kit[0] }, {} });
    EXPECT_EQ (library.getStatusText(), "vel0_rr0.wav");
    kit[0].deleteFile();
    // The name is shown only while the single file exists.
    EXPECT_EQ (library.getStatusText(), "1 layers loaded");

    library.clearSamples();
    EXPECT_EQ (library.getStatusText(), "No sample loaded");
    EXPECT_EQ (library.getLastDirectory(), folder.folder);
}

TEST_F (Library, summarisesTheFirst50MillisecondsOfTheLoudestFile)
{
    auto loud = constant (2.0f, 5000, 2);
    // At 48000 Hz, 50 ms are 2400 samples. The 2.0 behind them makes this the loudest file but
    // must not reach the overview.
    loud.clear (0, 2400);
    loud.setSample (0, 0, -0.5f);
    loud.setSample (0, 1, 0.25f);
    loud.setSample (1, 2399, 3.0f);

    library.setSampleRate (rate);
    library.load ({ { kit[0], folder.write ("loud.wav", loud), kit[1] }, {} });

    std::vector<float> overview (256), expected (256);
    // The first point covers -0.5 and 0.25 on one side: the larger magnitude wins with its sign
    // and is halved by averaging with the silent side. The last is 3.0 / 2 = 1.5, limited to 1.0.
    expected.front() = -0.25f;
    expected.back() = 1.0f;

    EXPECT_EQ (library.copySampleOverview (overview.data(), 100), 100);
    EXPECT_EQ (library.copySampleOverview (overview.data(), 1000), 256);
    EXPECT_EQ (overview, expected);

    library.clearSamples();
    EXPECT_EQ (library.copySampleOverview (overview.data(), 256), 0);
}

} // namespace
} // namespace strikehold::test
