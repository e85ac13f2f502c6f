#pragma once

#include <juce_core/juce_core.h>

namespace strikehold
{

/** The first run of digits behind the first of `tokens` that has one behind it, ignoring case; -1 if none has.
    A number too large for an int becomes the largest int.
*/
int parseNumberedToken (const juce::String& name, const juce::StringArray& tokens);

/** 3 for "Snare_vel3_rr2.wav"; -1 if the name has none. */
int getVelocityNumber (const juce::File& file);

/** 2 for "Snare_vel3_rr2.wav"; 0 if the name has none. */
int getRoundRobinNumber (const juce::File& file);

} // namespace strikehold
