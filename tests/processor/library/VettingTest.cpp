#include "processor/library/vetting/OggChecksum.h"
#include "tests/support/BadFiles.h"
#include "tests/support/Testing.h"

// Small files that would cost a decoder its stack or minutes of work, and so are never handed to one here.

namespace strikehold::test
{
namespace
{

std::string repeat (const std::string& bytes, int count)
{
    std::string all;

    while (count-- > 0)
        all += bytes;

    return all;
}

/** A page of one segment, without its checksum. The first begins the stream. */
std::string makeOggPage (std::uint64_t number, const std::string& body)
{
    return "OggS" + bigEndian (number == 0 ? 2 : 0, 2) + std::string (12, 0) + littleEndian (number, 8) + "\1"
           + (char) body.size() + body;
}

/** A whole tree of 2^depth entries, without values. */
std::string makeCodebook (std::uint64_t depth, std::uint64_t dimensions)
{
    const auto entries = std::uint64_t { 1 } << depth;
    return "BCV" + littleEndian (dimensions, 2) + littleEndian (entries, 3)
           + littleEndian (1 | (depth - 1) << 1 | entries << 6, (size_t) (depth + 18) / 8);
}

TEST (Vetting, refusesCodebooksTooLargeForTheStackOrTheHeap)
{
    const auto passes = [] (const std::string& pages)
    { return vetting::vetOgg (withOggChecksums (makeOggPage (0, "\1vorbis") + pages)).has_value(); };
    const auto setUp = [] (const std::string& codebook, int count)
    { return makeOggPage (1, "\5vorbis" + littleEndian ((std::uint64_t) count - 1, 1) + repeat (codebook, count)); };

    // Of 13 levels, a codebook ends on a whole byte, and the next can follow it.
    EXPECT_TRUE (passes (setUp (makeCodebook (13, 8), 10)));
    EXPECT_FALSE (passes (setUp (makeCodebook (13, 100), 10)));
    EXPECT_FALSE (passes (setUp (makeCodebook (17, 1), 1)));

    // A decoder would pass over the harmless codebook, whose page is of an unknown version.
    const auto decoy = patch (makeOggPage (2, makeCodebook (4, 1)), "OggS", 4, "\1");
    EXPECT_FALSE (passes (setUp ("", 1) + decoy + makeOggPage (2, makeCodebook (17, 1))));
}

TEST (Vetting, searchesPastSomeFalseOggPagesButNotPastThousands)
{
    const auto ogg = encode (honestAudio, ".ogg");
    const auto falsePage = "OggS" + std::string (4, '\xff');
    const std::string roomForThem (65536, 0);

    EXPECT_TRUE (vetting::vetOgg (repeat (falsePage, 20) + ogg + roomForThem));
    EXPECT_FALSE (vetting::vetOgg (repeat (falsePage, 2000) + ogg + roomForThem));

    // Inside true pages, where a decoder that seeks would come upon them.
    const auto serialNumber = ogg.substr (14, 4);
    const auto page = patch (makeOggPage (9, repeat (falsePage, 31)), "OggS", 14, serialNumber);
    const auto stuffed =
        patch (page, "OggS", vetting::oggChecksumOffset, littleEndian (vetting::computeOggChecksum (page), 4));

    EXPECT_TRUE (vetting::vetOgg (ogg + stuffed));
    EXPECT_FALSE (vetting::vetOgg (ogg + repeat (stuffed, 500)));
}

TEST (Vetting, refusesAFlacWhoseFramesHoldOverAGibibyteWhateverItClaims)
{
    const auto flac = encode (honestAudio, ".flac", rate, 16);

    // Silence in 8 channels of 65535 samples: just under 2 MiB as floats.
    const auto frame = bigEndian (0xfff8797800fffe70, 8) + std::string (24, 0) + bigEndian (0x772b, 2);

    for (const auto& start : { flac, patch (flac, "fLaC", 22, bigEndian (0, 4)) })
    {
        EXPECT_TRUE (vetting::vetFlac (start + repeat (frame, 500)));
        EXPECT_FALSE (vetting::vetFlac (start + repeat (frame, 520)));
    }

    // With a wrong checksum these are just bytes, such as any long recording has.
    EXPECT_TRUE (vetting::vetFlac (flac + repeat (patch (frame, "\x70", 0, "\x71"), 520)));
}

} // namespace
} // namespace strikehold::test
