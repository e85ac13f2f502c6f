#pragma once

namespace strikehold::host
{

/** Tells whether a window can be shown. Call before JUCE, in the host or in a plug-in, first uses the display. */
bool prepareDisplay();

} // namespace strikehold::host
