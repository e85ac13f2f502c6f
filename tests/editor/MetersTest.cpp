/*
 * Checks how a meter's bar and peak mark move over time, counted in ticks and without a window.
 * feed() updates the level and then the peak with the same input and keeps a copy of the state
 * after each tick, from which the tests count and pick values.
 */
#include "editor/panels/Meters.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

/** The meter after each of `count` ticks with this input. */
std::vector<MeterState> feed (MeterState& meter, float decibels, int count)
{
    std::vector<MeterState> states;

    for (int i = 0; i < count; ++i)
    {
        meter.updateMeterLevel (decibels);
        meter.updateMeterPeak (decibels);
        states.push_back (meter);
    }

    return states;
}

TEST (MeterBallistics, aBarHolds14TicksAndThenFallsToTheFloorIn49)
{
    MeterState meter;
    // One tick at 0 dB raises the bar, and the silence that follows shows the hold and the fall.
    feed (meter, 0.0f, 1);
    const auto levels = pluck (feed (meter, -68.0f, 100), &MeterState::meterLevelDb);

    EXPECT_EQ (std::ranges::count (levels, 0.0f), 14);
    EXPECT_NEAR (levels[14], -104.0f / 120.0f, 1.0e-4f);
    // The index counts from 0: 14 held ticks take 0 to 13, so the 49th falling tick is index 62.
    EXPECT_EQ (std::ranges::find (levels, -68.0f) - levels.begin(), 14 + 49 - 1);
}

TEST (MeterBallistics, aSteadyInputDipsEvery16Ticks)
{
    MeterState meter;
    const auto levels = pluck (feed (meter, -20.0f, 32), &MeterState::meterLevelDb);

    // In 32 ticks the bar dips twice, at indexes 15 and 31, which leaves 30 at the input level.
    EXPECT_EQ (std::ranges::count (levels, -20.0f), 30);
    EXPECT_NEAR (levels[15], -21.1f, 0.02f);
    EXPECT_NEAR (levels[31], -21.1f, 0.02f);
}

TEST (MeterBallistics, thePeakMarkStaysBehindAndFadesIn189Ticks)
{
    MeterState meter;
    EXPECT_FLOAT_EQ (feed (meter, -6.0f, 1)[0].meterPeakAlpha, 0.0f);

    // The bar is kept above the input, which would otherwise take the mark along.
    std::vector<float> alphas;

    // The limit ends the loop even if the mark does not fade out.
    for (int i = 0; i < 300; ++i)
    {
        meter.updateMeterPeak (-60.0f);
        meter.meterLevelDb = -30.0f;
        alphas.push_back (meter.meterPeakAlpha);

        if (meter.meterPeakAlpha <= 0.0f)
            break;

        EXPECT_FLOAT_EQ (meter.meterPeakDb, -6.0f);
    }

    const auto held = std::ranges::count (alphas, 1.0f);
    EXPECT_NEAR ((double) held, 24.0, 1.0);
    // The final alpha of 0 is stored before the loop ends, so it counts as the last of the 189.
    EXPECT_EQ (std::ssize (alphas) - held, 189);
}

} // namespace
} // namespace strikehold::test
