#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{
namespace
{

constexpr std::uint64_t lastBlockFlag = 0x80, streamInfoSize = 34;

Bytes skipMetadataBlocks (Bytes blocks) noexcept
{
    for (auto last = false; ! last && ! blocks.empty();)
    {
        last = (readNumber (blocks, 0, 1) & lastBlockFlag) != 0;
        blocks = slice (blocks, 4 + readNumber (blocks, 1, 3, Endian::big));
    }

    return blocks;
}

} // namespace

std::optional<VettedFile> vetFlac (Bytes file)
{
    const auto stream = skipId3Tag (file);
    const auto blocks = slice (stream, 4);
    const auto info = slice (blocks, 4, streamInfoSize);

    if (! stream.starts_with ("fLaC") || (readNumber (blocks, 0, 1) & ~lastBlockFlag) != 0
        || info.size() < streamInfoSize)
        return {};

    // Silence packs so well that no length is implausible. A length of 0, in the low 36 of these bits, means
    // "unknown", and makes JUCE count the frames that are really there.
    const auto formatWithoutLength = readNumber (info, 10, 8, Endian::big) >> 36 << 36;

    Writer flac (Endian::big);
    flac.bytes ("fLaC").number (lastBlockFlag, 1).number (streamInfoSize, 3);
    flac.bytes (slice (info, 0, 10)).number (formatWithoutLength, 8).bytes (slice (info, 18));
    return flac.finishWith (skipMetadataBlocks (blocks));
}

} // namespace strikehold::vetting
