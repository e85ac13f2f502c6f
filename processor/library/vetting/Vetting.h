#pragma once

#include <juce_core/juce_core.h>

#include <limits>
#include <optional>
#include <string_view>

/*  JUCE's readers believe what a file says about itself: a forged header makes them divide by zero, loop for ever
    or allocate gigabytes. So they never see a file as it is on disk. Each function here reads one format's
    framing, refuses what cannot be played, and rewrites the rest with claims that are true and without the
    metadata, which the plug-in has no use for. A file that is merely sloppy or cut short keeps the audio it has.
*/
namespace strikehold::vetting
{

using Bytes = std::string_view;

/** The limit for a file, and for its audio as floats. */
constexpr juce::int64 largestSampleBytes = 1 << 30;

struct VettedFile
{
    juce::MemoryBlock bytes;

    /** No more sample frames than this can be in the file, whatever a reader makes of its header. */
    juce::int64 mostFrames = std::numeric_limits<juce::int64>::max();

    /** Nor are there fewer than this, where a reader can only guess. */
    juce::int64 leastFrames = 0;
};

std::optional<VettedFile> vetWav (Bytes file);
std::optional<VettedFile> vetAiff (Bytes file);
std::optional<VettedFile> vetFlac (Bytes file);
std::optional<VettedFile> vetOgg (Bytes file);
std::optional<VettedFile> vetMp3 (Bytes file);

} // namespace strikehold::vetting
