#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{
namespace
{

constexpr juce::int64 mostSamplesInFrame = 1152;

/** The four bytes that begin an MPEG audio frame. */
class FrameHeader
{
public:
    explicit FrameHeader (Bytes frame) noexcept : bits (readNumber (frame, 0, 4, Endian::big)) {}

    /** Layer III, with no field at a reserved value. JUCE cannot read frames of a free bit rate either. */
    bool isValid() const noexcept
    {
        return field (21, 11) == 0x7ff && version() != 1 && field (17, 2) == 1 && bitRateIndex() % 15 != 0
               && sampleRateIndex() != 3 && field (0, 2) != 2;
    }

    bool isOfSameStreamAs (FrameHeader other) const noexcept
    {
        return isValid() && version() == other.version() && sampleRateIndex() == other.sampleRateIndex();
    }

    bool usesIntensityStereo() const noexcept { return field (6, 2) == 1 && field (4, 1) == 1; }
    bool isPadded() const noexcept { return field (9, 1) == 1; }

    size_t getFrameSize() const noexcept
    {
        constexpr size_t mpeg1Kilobits[] { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
        constexpr size_t mpeg2Kilobits[] { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
        constexpr size_t mpeg1Rates[] { 44100, 48000, 32000 };

        // MPEG-2 halves both the sample rate and the samples in a frame; MPEG-2.5 halves the rate once more.
        const auto kilobits = (version() == 3 ? mpeg1Kilobits : mpeg2Kilobits)[bitRateIndex()];
        return (version() == 0 ? 288000 : 144000) * kilobits / mpeg1Rates[sampleRateIndex()] + field (9, 1);
    }

private:
    size_t field (int lowestBit, int width) const noexcept
    {
        return (size_t) (bits >> lowestBit) & ((1u << width) - 1);
    }
    size_t version() const noexcept { return field (19, 2); } // 3 is MPEG-1, 2 is MPEG-2, 0 is MPEG-2.5
    size_t bitRateIndex() const noexcept { return field (12, 4); }
    size_t sampleRateIndex() const noexcept { return field (10, 2); }

    std::uint64_t bits;
};

/** Other data often looks like a header, but seldom has a second one where its frame would end. */
Bytes skipToFirstFrame (Bytes stream) noexcept
{
    for (; ! stream.empty(); stream.remove_prefix (1))
        if (const FrameHeader header (stream); header.isValid())
            if (const auto next = slice (stream, header.getFrameSize());
                next.empty() || FrameHeader (next).isOfSameStreamAs (header))
                break;

    return stream;
}

bool holdsLengthTag (Bytes frame) noexcept
{
    const auto start = slice (frame, 0, 40);
    return start.find ("Xing") != Bytes::npos || start.find ("Info") != Bytes::npos;
}

} // namespace

/*  The frames are laid end to end, so that JUCE cannot take anything between them for another one. The rest is
    zeros: without a length tag, JUCE estimates the length from the size of the stream.
*/
std::optional<VettedFile> vetMp3 (Bytes file)
{
    auto rest = skipToFirstFrame (skipId3Tag (file));
    const FrameHeader first (rest);

    if (rest.empty())
        return {};

    VettedFile vetted { juce::MemoryBlock (rest.size(), true), mostSamplesInFrame };
    auto* end = vetted.bytes.begin();

    while (! rest.empty())
    {
        const FrameHeader header (rest);

        if (! header.isOfSameStreamAs (first))
        {
            rest.remove_prefix (1);
            continue;
        }

        // JUCE's decoder runs off the end of its arrays on this long obsolete mode.
        if (header.usesIntensityStereo())
            return {};

        const auto frame = slice (rest, 0, header.getFrameSize());
        rest.remove_prefix (frame.size());
        end = std::ranges::copy (frame, end).out;
        vetted.mostFrames += mostSamplesInFrame;

        // JUCE skips such a frame without its padding byte, and goes on searching from there.
        if (header.isPadded() && holdsLengthTag (frame))
            end[-1] = 0;
    }

    return vetted;
}

} // namespace strikehold::vetting
