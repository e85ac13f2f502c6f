/*
 * Picks the variant a layer plays next and remembers it for that layer. Cycle mode steps a counter
 * for each layer; the other modes draw from one xorshift generator that all layers share and that
 * reset() leaves running.
 */
#include "processor/engine/RoundRobin.h"

#include "processor/engine/Timing.h"

namespace strikehold
{

constexpr float timeoutMs = 450.0f;

void RoundRobin::prepare (double sampleRate, std::uint32_t seed) noexcept
{
    timeoutSamples = millisecondsToSamples (timeoutMs, sampleRate);
    rngState = seed ^ 0x9E3779B9;
    reset();
}

void RoundRobin::reset() noexcept
{
    rrCounters.fill (0);
    rrLastVariant.fill (-1);
    restartTimeout();
}

int RoundRobin::chooseVariant (int layer, int numVariants, RoundRobinMode mode) noexcept
{
    auto& last = rrLastVariant[(size_t) layer];

    if (mode == RoundRobinMode::cycle)
        return last = (int) (rrCounters[(size_t) layer]++ % (std::uint32_t) numVariants);

    // After a reset, or when `last` lies beyond a smaller set, there is no earlier variant to
    // avoid.
    if (mode == RoundRobinMode::random || numVariants <= 1 || last < 0 || last >= numVariants)
        return last = randomBelow (numVariants);

    return last = randomOtherThan (last, numVariants);
}

std::uint32_t RoundRobin::nextRandom() noexcept
{
    // Xorshift, which could never leave 0.
    auto r = rngState != 0 ? rngState : 0x6D2B79F5;
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return rngState = r;
}

int RoundRobin::randomBelow (int limit) noexcept
{
    // Scales 32 random bits to 0..limit - 1: with a limit of 4, 0xC0000000 gives 3.
    return limit <= 1 ? 0 : (int) ((nextRandom() * (std::uint64_t) limit) >> 32);
}

int RoundRobin::randomOtherThan (int last, int numVariants) noexcept
{
    // Draws among the others and steps over `last`: with 4 variants and last 1, the draws 0, 1, 2
    // become 0, 2, 3.
    const auto other = randomBelow (numVariants - 1);
    return other >= last ? other + 1 : other;
}

} // namespace strikehold
