#pragma once

#include <array>
#include <utility>

namespace strikehold
{

/** Knows when a panel that paints live values needs a repaint. A paint can catch a value that has come and gone
    between two ticks, so comparing one tick with the next is not enough.
*/
template <std::size_t count>
class ShownValues
{
public:
    using Values = std::array<float, count>;

    void notePaint (const Values& values) noexcept { paintedOthers |= values != lastTick; }

    /** Tells whether the screen may show other values than these. */
    bool tick (const Values& values) noexcept
    {
        const auto changed = std::exchange (lastTick, values) != values;
        return std::exchange (paintedOthers, false) || changed;
    }

private:
    Values lastTick {};
    bool paintedOthers = false;
};

} // namespace strikehold
