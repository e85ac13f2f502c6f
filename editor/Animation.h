#pragma once

#include <juce_core/juce_core.h>

namespace strikehold
{

/** A fade or an opacity at or below this counts as gone, and a step no larger as standing still. */
constexpr float imperceptible = 0.001f;

/** One tick of an animation toward 1 (`on`) or 0. Tells whether the value moved enough to need a repaint. */
inline bool ease (float& value, bool on, float rate) noexcept
{
    const auto before = value;
    value += ((on ? 1.0f : 0.0f) - value) * rate;
    return std::abs (value - before) > imperceptible;
}

/** An opacity as it is drawn, 0..255. */
inline int toAlpha (float opacity) noexcept
{
    return juce::roundToInt (opacity * 255.0f);
}

/** One tick of the about panel's or the browser's fade. Tells whether its 8-bit opacity changed, which it still
    does in the slow tail: the content beneath must end fully hidden or fully shown.
*/
inline bool easeOverlay (float& fade, bool open) noexcept
{
    const auto before = toAlpha (fade);
    ease (fade, open, open ? 0.12f : 0.2f);
    return toAlpha (fade) != before;
}

} // namespace strikehold
