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

/** How many bytes a search for pages may checksum. True pages lie end to end, but false ones can overlap: each
    marker of 4 bytes may claim 64 KB.
*/
juce::int64 getSearchBudget (Bytes bytes) noexcept
{
    return 2 * (juce::int64) bytes.size() + (1 << 22);
}

struct Page
{
    /** The first whole, undamaged page in `rest`, which is moved on behind it. Gives up once `budget` is spent. */
    static std::optional<Page> takeNext (Bytes& rest, juce::int64& budget) noexcept
    {
        for (; budget > 0 && ! (rest = slice (rest, rest.find (pageMarker))).empty(); rest.remove_prefix (1))
        {
            const auto segmentSizes = slice (rest, pageHeaderSize, readNumber (rest, 26, 1));
            auto size = pageHeaderSize + segmentSizes.size();

            for (const auto segment : segmentSizes)
                size += (std::uint8_t) segment;

            if (size > rest.size())
                continue;

            budget -= (juce::int64) size;

            if (computeOggChecksum (slice (rest, 0, size)) == readNumber (rest, oggChecksumOffset, 4))
                return Page { slice (std::exchange (rest, slice (rest, size)), 0, size), segmentSizes };
        }

        return {};
    }

    bool isOfKnownVersion() const noexcept { return readNumber (bytes, 4, 1) == 0; }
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
bool mayHideAPage (Bytes pages, juce::int64 numPages) noexcept
{
    auto budget = getSearchBudget (pages);

    for (auto rest = pages; const auto page = Page::takeNext (rest, budget); --numPages)
        rest = slice (pages, (size_t) (page->bytes.data() - pages.data()) + 1);

    return numPages != 0 || budget <= 0;
}

} // namespace

// Streams can be chained, and JUCE reads as many channels from each as the first one has. So only that one is kept.
std::optional<VettedFile> vetOgg (Bytes file)
{
    std::optional<std::uint64_t> serialNumber;
    std::string pages, packets;
    juce::int64 numPages = 0, numPackets = 0;
    auto budget = getSearchBudget (file);

    while (const auto page = Page::takeNext (file, budget))
    {
        // The decoder passes over such a page, and so would read other codebooks than the ones checked here.
        if (! page->isOfKnownVersion())
            continue;

        if (! serialNumber && page->beginsStream() && page->getBody().starts_with ("\1vorbis"))
            serialNumber = page->getSerialNumber();
        else if (page->getSerialNumber() != serialNumber || page->beginsStream())
            continue;

        pages += page->bytes;
        packets += page->getBody();
        numPages += 1;
        numPackets += page->countPacketEnds();
    }

    if (! serialNumber || mayHideAPage (pages, numPages) || ! hasSoundCodebooks (packets))
        return {};

    return VettedFile { { pages.data(), pages.size() }, numPackets * mostFramesInPacket };
}

} // namespace strikehold::vetting
