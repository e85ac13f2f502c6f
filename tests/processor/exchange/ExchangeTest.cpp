/*
 * Checks the two ways data passes between threads. ScopeRing hands frames from one writer to one
 * reader and drops the oldest when nobody keeps up; Published swaps an object while a reader may
 * still have the old one pinned. Both tests with a second thread rely on the writer overlapping
 * the reader.
 */
#include "tests/support/Busy.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

// Puts the number in two fields, so a frame mixed from two writes shows up as a mismatch.
ScopeFrame numberedFrame (int number)
{
    return { .level = (float) number, .rawHitPeak = (float) number };
}

TEST (ScopeRingTest, keepsTheNewestFramesWhileNobodyReads)
{
    const auto ring = std::make_unique<ScopeRing>();
    std::vector<ScopeFrame> frames (5000);

    for (int i = 0; i < 10000; ++i)
        ring->pushScopeFrame (numberedFrame (i));

    EXPECT_EQ (ring->popScopeFrames (nullptr, 512), 0);
    EXPECT_EQ (ring->popScopeFrames (frames.data(), 512), 512);
    // Of 10000 frames the last 4095 remain, starting with number 5905. The null read before must
    // not have used any up.
    EXPECT_FLOAT_EQ (frames[0].level, 10000 - 4095);
    EXPECT_EQ (ring->popScopeFrames (frames.data(), 5000), 4095 - 512);
    EXPECT_FLOAT_EQ (frames[4095 - 512 - 1].level, 9999);
    EXPECT_EQ (ring->popScopeFrames (frames.data(), 5000), 0);
}

TEST (ScopeRingTest, givesWholeFramesInOrderWhileItOverflows)
{
    constexpr int total = 1 << 21, burst = 1 << 14;
    const auto ring = std::make_unique<ScopeRing>();

    const Busy writer (
        [&] (int round)
        {
            // Each burst of 16384 frames is about four times what the ring holds. The min keeps
            // the product from overflowing once rounds pass 128, after which the loop does
            // nothing.
            for (auto i = std::min (round, total / burst) * burst; i < total && i < (round + 1) * burst; ++i)
                ring->pushScopeFrame (numberedFrame (i));
        });

    std::array<ScopeFrame, 64> frames;

    // Gaps are allowed, repeats and steps back are not. The numbers stay below 2^24, so a float
    // holds them exactly.
    for (float last = -1.0f; last < total - 1;)
    {
        for (const auto& frame : std::span (frames.data(), (size_t) ring->popScopeFrames (frames.data(), 64)))
        {
            ASSERT_GT (frame.level, last);
            ASSERT_EQ (frame.level, frame.rawHitPeak);
            last = frame.level;
        }
    }
}

TEST (PublishedTest, freesAReplacedObjectOnlyOnceItIsUnpinned)
{
    using Token = std::shared_ptr<int>;

    Published<Token> published;
    published.publish (std::make_unique<Token> (std::make_shared<int>()), [] {});
    const std::weak_ptr<int> watch = *published.getPublished();

    std::optional<Published<Token>::Pin> pin (published);
    std::atomic<bool> announced { false };
    std::thread writer ([&] { published.publish (nullptr, [&] { announced = true; }); });

    // The callback has to run while the old object is still pinned, or this loop would never end.
    while (! announced)
        std::this_thread::yield();

    // Gives a writer that ignores the pin time to free the object. A slow writer can hide that
    // mistake but not fail the test.
    juce::Thread::sleep (20);
    EXPECT_FALSE (watch.expired());

    pin.reset();
    writer.join();
    EXPECT_TRUE (watch.expired());
}

} // namespace
} // namespace strikehold::test
