#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{
namespace
{

constexpr juce::int64 mostFramesInPacket = 4096;

/** A decoder finds its way by searching for these markers, so every one of them counts. */
template <typename Visit>
void forEachOccurrence (Bytes file, Bytes marker, Visit visit)
{
    for (auto start = file.find (marker); start != Bytes::npos; start = file.find (marker, start + 1))
        visit (slice (file, start));
}

juce::int64 countPacketsEndingOn (Bytes page) noexcept
{
    const auto segmentSizes = slice (page, 27, readNumber (page, 26, 1));
    return std::ranges::count_if (segmentSizes, [] (char size) { return (std::uint8_t) size < 255; });
}

} // namespace

std::optional<VettedFile> vetOgg (Bytes file)
{
    // Streams can be chained, and JUCE reads as many channels from each as the first one has.
    std::optional<std::uint64_t> firstChannels;
    auto channelsAgree = true;

    forEachOccurrence (file, "\1vorbis",
                       [&] (Bytes header)
                       {
                           const auto channels = readNumber (header, 11, 1);
                           channelsAgree = channelsAgree && channels == firstChannels.value_or (channels);
                           firstChannels = channels;
                       });

    if (! firstChannels || ! channelsAgree)
        return {};

    juce::int64 packets = 0;
    forEachOccurrence (file, "OggS", [&] (Bytes page) { packets += countPacketsEndingOn (page); });

    return VettedFile { { file.data(), file.size() }, packets * mostFramesInPacket };
}

} // namespace strikehold::vetting
