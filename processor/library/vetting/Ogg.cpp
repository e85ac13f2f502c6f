#include "processor/library/vetting/Framing.h"
#include "processor/library/vetting/OggChecksum.h"
#include "processor/library/vetting/VorbisCodebooks.h"

namespace strikehold::vetting
{
namespace
{

constexpr Bytes pageMarker = "OggS";
constexpr size_t pageHeaderSize = 27;
constexpr juce::int64 mostFramesInPacket = 4096;

struct Page
{
    /** The first whole, undamaged page in `rest`, which is moved on behind it. */
    static std::optional<Page> takeNext (Bytes& rest) noexcept
    {
        for (; ! (rest = slice (rest, rest.find (pageMarker))).empty(); rest.remove_prefix (1))
        {
            const auto segmentSizes = slice (rest, pageHeaderSize, readNumber (rest, 26, 1));
            auto size = pageHeaderSize + segmentSizes.size();

            for (const auto segment : segmentSizes)
                size += (std::uint8_t) segment;

            if (size <= rest.size()
                && computeOggChecksum (slice (rest, 0, size)) == readNumber (rest, oggChecksumOffset, 4))
                return Page { slice (std::exchange (rest, slice (rest, size)), 0, size), segmentSizes };
        }

        return {};
    }

    bool beginsStream() const noexcept { return (readNumber (bytes, 5, 1) & 2) != 0; }
    std::uint64_t getSerialNumber() const noexcept { return readNumber (bytes, 14, 4); }
    Bytes getBody() const noexcept { return slice (bytes, pageHeaderSize + segmentSizes.size()); }

    juce::int64 countPacketEnds() const noexcept
    {
        return std::ranges::count_if (segmentSizes, [] (char size) { return (std::uint8_t) size < 255; });
    }

    Bytes bytes, segmentSizes;
};

/** A decoder that seeks would find a page that lies inside another. */
bool hasHiddenPage (Bytes pages, juce::int64 numPages) noexcept
{
    for (auto rest = pages; const auto page = Page::takeNext (rest); --numPages)
        rest = slice (pages, (size_t) (page->bytes.data() - pages.data()) + 1);

    return numPages != 0;
}

} // namespace

// Streams can be chained, and JUCE reads as many channels from each as the first one has. So only that one is kept.
std::optional<VettedFile> vetOgg (Bytes file)
{
    std::optional<std::uint64_t> serialNumber;
    std::string pages, packets;
    juce::int64 numPages = 0, numPackets = 0;

    while (const auto page = Page::takeNext (file))
    {
        if (! serialNumber && page->beginsStream() && page->getBody().starts_with ("\1vorbis"))
            serialNumber = page->getSerialNumber();
        else if (page->getSerialNumber() != serialNumber || page->beginsStream())
            continue;

        pages += page->bytes;
        packets += page->getBody();
        numPages += 1;
        numPackets += page->countPacketEnds();
    }

    if (! serialNumber || hasHiddenPage (pages, numPages) || ! hasSoundCodebooks (packets))
        return {};

    return VettedFile { { pages.data(), pages.size() }, numPackets * mostFramesInPacket };
}

} // namespace strikehold::vetting
