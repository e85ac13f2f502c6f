#include "processor/library/vetting/Framing.h"

#include <bit>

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

std::uint8_t computeHeaderChecksum (Bytes header) noexcept
{
    std::uint8_t sum = 0;

    for (const auto byte : header)
    {
        sum ^= (std::uint8_t) byte;

        for (int bit = 0; bit < 8; ++bit)
            sum = (std::uint8_t) ((sum << 1) ^ (sum >> 7) * 7);
    }

    return sum;
}

/** The samples in all channels of the frame that begins here; 0 if none does. */
std::uint64_t countSamplesInFrame (Bytes frame) noexcept
{
    constexpr std::uint64_t syncCode = 0x7ffc;
    constexpr std::uint64_t blockSizes[] { 0,   192, 576,  1152, 2304, 4608, 0,     0,
                                           256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };

    if (readNumber (frame, 0, 2, Endian::big) >> 1 != syncCode)
        return 0;

    const auto sizeCode = readNumber (frame, 2, 1) >> 4, rateCode = readNumber (frame, 2, 1) & 15;
    const auto channelCode = readNumber (frame, 3, 1) >> 4;

    // There follow the frame's number, coded like UTF-8, and any block size and rate that have no code of their own.
    const auto sizeOffset = 4 + (size_t) std::max (std::countl_one ((std::uint8_t) readNumber (frame, 4, 1)), 1);
    const size_t sizeBytes = sizeCode == 6 ? 1 : sizeCode == 7 ? 2 : 0;
    const size_t rateBytes = rateCode == 12 ? 1 : rateCode > 12 ? 2 : 0;
    const auto headerSize = sizeOffset + sizeBytes + rateBytes;

    if (computeHeaderChecksum (slice (frame, 0, headerSize)) != readNumber (frame, headerSize, 1))
        return 0;

    const auto blockSize =
        sizeBytes > 0 ? readNumber (frame, sizeOffset, sizeBytes, Endian::big) + 1 : blockSizes[sizeCode];
    return blockSize * (channelCode < 8 ? channelCode + 1 : 2);
}

/** Goes by whatever looks like a frame's header, since that is what a decoder sets to work on. */
bool holdsTooMuchAudio (Bytes frames) noexcept
{
    std::uint64_t samples = 0;

    for (; ! (frames = slice (frames, frames.find ('\xff'))).empty(); frames.remove_prefix (1))
        samples += countSamplesInFrame (frames);

    return samples * sizeof (float) > largestSampleBytes;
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

    const auto frames = skipMetadataBlocks (blocks);

    if (holdsTooMuchAudio (frames))
        return {};

    // Silence packs so well that no length is implausible. A length of 0, in the low 36 of these bits, means
    // "unknown", and makes JUCE count the frames that are really there, by decoding them all.
    const auto formatWithoutLength = readNumber (info, 10, 8, Endian::big) >> 36 << 36;

    Writer flac (Endian::big);
    flac.bytes ("fLaC").number (lastBlockFlag, 1).number (streamInfoSize, 3);
    flac.bytes (slice (info, 0, 10)).number (formatWithoutLength, 8).bytes (slice (info, 18));
    return flac.finishWith (frames);
}

} // namespace strikehold::vetting
