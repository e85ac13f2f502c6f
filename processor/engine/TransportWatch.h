#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace strikehold
{

/** What the host says at the start of a block. */
struct Transport
{
    bool isPlaying = false;
    std::optional<std::int64_t> timeInSamples;
};

/** Notices when playback starts or jumps back. Audio thread. */
class TransportWatch
{
public:
    void reset() noexcept { *this = {}; }

    /** Call once for every block. */
    bool hasRestarted (const Transport& transport) noexcept
    {
        const auto wasPlaying = std::exchange (hostWasPlaying, transport.isPlaying);

        if (! transport.isPlaying)
        {
            lastBlockTime.reset();
            return false;
        }

        if (! transport.timeInSamples)
            return ! wasPlaying;

        const auto before = std::exchange (lastBlockTime, transport.timeInSamples);
        return ! wasPlaying || (before && isJumpBack (*before, *transport.timeInSamples));
    }

private:
    static constexpr std::uint64_t toleratedJitter = 16; // samples

    static bool isJumpBack (std::int64_t from, std::int64_t to) noexcept
    {
        return to < from && (std::uint64_t) from - (std::uint64_t) to > toleratedJitter;
    }

    bool hostWasPlaying = false;
    std::optional<std::int64_t> lastBlockTime;
};

} // namespace strikehold
