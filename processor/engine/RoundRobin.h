#pragma once

#include "processor/engine/BlockSettings.h"
#include "processor/exchange/Limits.h"

#include <array>
#include <cstdint>

namespace strikehold
{

/** Chooses among a layer's variants, remembering for each layer where it was. Audio thread. */
class RoundRobin
{
public:
    void prepare (double sampleRate, std::uint32_t seed) noexcept;

    /** Every layer starts again at its first variant. */
    void reset() noexcept;

    /** Lets one sample pass. */
    void advance (RoundRobinReset resetMode) noexcept
    {
        if (++samplesSinceVoiceStart >= timeoutSamples && resetMode == RoundRobinReset::thresholdTimeout)
            reset();
    }

    void restartTimeout() noexcept { samplesSinceVoiceStart = 0; }

    int chooseVariant (int layer, int numVariants, RoundRobinMode mode) noexcept;

private:
    std::uint32_t nextRandom() noexcept;
    int randomBelow (int limit) noexcept;
    int randomOtherThan (int last, int numVariants) noexcept;

    std::array<std::uint32_t, maxLayers> rrCounters {};
    std::array<int, maxLayers> rrLastVariant {};
    std::int64_t samplesSinceVoiceStart = 0, timeoutSamples = 1;
    std::uint32_t rngState = 0;
};

} // namespace strikehold
