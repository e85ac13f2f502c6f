#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{
namespace
{

constexpr juce::int64 mostSamplesInFrame = 1152;
constexpr Bytes apeMarker = "APETAGEX";
constexpr size_t apeHeaderSize = 32, id3v1TagSize = 128;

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
    juce::int64 getNumSamples() const noexcept { return version() == 3 ? mostSamplesInFrame : mostSamplesInFrame / 2; }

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

/** Takes off an ID3v1 tag, and an APE tag, which is known by its footer and need not have a header. */
Bytes dropTrailingTags (Bytes stream) noexcept
{
    const auto last = [&stream] (size_t size)
    { return size <= stream.size() ? slice (stream, stream.size() - size) : Bytes(); };

    if (last (id3v1TagSize).starts_with ("TAG"))
        stream.remove_suffix (id3v1TagSize);

    if (const auto footer = last (apeHeaderSize); footer.starts_with (apeMarker))
    {
        const auto hasHeader = (readNumber (footer, 23, 1) & 0x80) != 0;
        stream.remove_suffix (last ((size_t) readNumber (footer, 12, 4) + (hasHeader ? apeHeaderSize : 0)).size());
    }

    return stream;
}

/** Moves on by a whole ID3v2 or APE tag if one begins here, otherwise by a byte. */
Bytes skipTagOrByte (Bytes stream) noexcept
{
    // Three letters turn up by chance. A version of at most 4.0 and four size bytes of 7 bits behind them do not.
    if (stream.starts_with ("ID3") && readNumber (stream, 3, 2) <= 4 && (readNumber (stream, 6, 4) & 0x80808080) == 0)
        return skipId3Tag (stream);

    if (stream.starts_with (apeMarker) && (readNumber (stream, 23, 1) & 0x20) != 0) // the header, not the footer
        return slice (stream, apeHeaderSize + readNumber (stream, 12, 4));

    return slice (stream, 1);
}

/** Other data often looks like a header, but seldom has a second one, or its own end, where the frame would end. */
Bytes skipToFrame (Bytes stream) noexcept
{
    for (; ! stream.empty(); stream = skipTagOrByte (stream))
        if (const FrameHeader header (stream); header.isValid())
            if (const auto size = header.getFrameSize();
                size == stream.size() || FrameHeader (slice (stream, size)).isOfSameStreamAs (header))
                break;

    return stream;
}

/** A frame from its length tag on; empty if it holds none. */
Bytes findLengthTag (Bytes frame) noexcept
{
    const auto start = slice (frame, 0, 40);
    return slice (frame, std::min (start.find ("Xing"), start.find ("Info")));
}

/** The count of frames in a length tag is optional, and an encoder that cannot seek leaves it at 0. */
bool statesLength (Bytes frame) noexcept
{
    const auto tag = findLengthTag (frame);
    return (readNumber (tag, 7, 1) & 1) != 0 && readNumber (tag, 8, 4) != 0;
}

} // namespace

/*  The frames are laid end to end, so that JUCE cannot take anything between them for another one. The rest is
    zeros: without a length tag, JUCE estimates the length from the size of the stream. It takes every frame to be
    as large as the first, which at a variable bit rate can fall far short.
*/
std::optional<VettedFile> vetMp3 (Bytes file)
{
    auto rest = skipToFrame (dropTrailingTags (skipId3Tag (file)));
    const FrameHeader first (rest);

    if (rest.empty())
        return {};

    const auto lengthIsStated = statesLength (rest);
    const auto streamSize = file.size() - (size_t) (rest.data() - file.data());
    VettedFile vetted { juce::MemoryBlock (streamSize, true), mostSamplesInFrame };
    auto* end = vetted.bytes.begin();

    while (! rest.empty())
    {
        const FrameHeader header (rest);

        if (! header.isOfSameStreamAs (first))
        {
            rest = skipToFrame (skipTagOrByte (rest));
            continue;
        }

        // JUCE's decoder runs off the end of its arrays on this long obsolete mode.
        if (header.usesIntensityStereo())
            return {};

        const auto frame = slice (rest, 0, header.getFrameSize());
        rest.remove_prefix (frame.size());
        end = std::ranges::copy (frame, end).out;
        vetted.mostFrames += mostSamplesInFrame;

        if (! lengthIsStated && frame.size() == header.getFrameSize())
            vetted.leastFrames += header.getNumSamples();

        // JUCE skips such a frame without its padding byte, and goes on searching from there.
        if (header.isPadded() && ! findLengthTag (frame).empty())
            end[-1] = 0;
    }

    return vetted;
}

} // namespace strikehold::vetting
