#pragma once

#include "processor/exchange/ScopeRing.h"

#include <algorithm>

namespace strikehold
{

/** The last 1024 scope frames, as the scope draws them. Position 0 is the oldest. */
class ScopeHistory
{
public:
    static constexpr size_t size = 1024;
    using Ring = std::array<float, size>;

    void add (const ScopeFrame& frame) noexcept
    {
        const auto previous = indexOf (size - 1);

        levelHistory[historyIndex] = frame.level;
        voiceHistory[historyIndex] = frame.voiceInWindow;
        rawPeakHistory[historyIndex] = frame.hitDetected ? frame.rawHitPeak : rawPeakHistory[previous];
        levelledPeakHistory[historyIndex] = frame.hitDetected ? frame.levelledHitPeak : levelledPeakHistory[previous];
        historyIndex = indexOf (1);
    }

    // `along` runs from 0 at the oldest entry to 1 at the newest. The two peaks hold their values between hits.
    float getLevel (float along) const noexcept { return interpolate (levelHistory, along); }
    float getRawPeak (float along) const noexcept { return interpolate (rawPeakHistory, along); }
    float getLevelledPeak (float along) const noexcept { return interpolate (levelledPeakHistory, along); }

    /** Calls `visit` with the middle, 0..1, of each run of frames in which a voice started. */
    template <typename Visit>
    void forEachHit (Visit visit) const
    {
        for (size_t start = 0; start < size; ++start)
        {
            auto end = start;

            while (end < size && voiceHistory[indexOf (end)])
                ++end;

            if (end > start)
                visit ((float) (start + end - 1) * 0.5f / (size - 1));

            start = end;
        }
    }

private:
    size_t indexOf (size_t position) const noexcept { return (historyIndex + position) % size; }

    float interpolate (const Ring& ring, float along) const noexcept
    {
        const auto position = along * (size - 1);
        const auto before = (size_t) position;
        const auto a = ring[indexOf (before)], b = ring[indexOf (std::min (before + 1, size - 1))];
        return a + (b - a) * (position - (float) before);
    }

    Ring levelHistory {}, rawPeakHistory {}, levelledPeakHistory {};
    std::array<bool, size> voiceHistory {};
    size_t historyIndex = 0; // the oldest entry, and the next to be written
};

} // namespace strikehold
