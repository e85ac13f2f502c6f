#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{
namespace
{

constexpr std::uint64_t pcmTag = 1, floatTag = 3, extensibleTag = 0xfffe;

bool isVorbisTag (std::uint64_t tag) noexcept
{
    return (tag >= 0x674f && tag <= 0x6751) || (tag >= 0x676f && tag <= 0x6771);
}

Bytes findAudio (Bytes file) noexcept
{
    // Beside this chunk, the size in the audio's own header means nothing, and may be 0.
    if (const auto largeSizes = file.starts_with ("RF64") ? findChunk (file, "ds64", Endian::little) : std::nullopt)
        return slice (skipToChunk (file, "data", Endian::little, 0), 8, readNumber (*largeSizes, 8, 8));

    return findChunk (file, "data", Endian::little).value_or (Bytes());
}

/** On finding such a tag, JUCE's WAV reader hands the whole file on to its Ogg reader. */
std::optional<VettedFile> vetVorbisInWav (std::uint64_t tag, Bytes audio, Bytes file)
{
    auto ogg = vetOgg (audio);

    // The stream's headers may be in the format chunk instead.
    if (! ogg)
        ogg = vetOgg (file);

    if (ogg)
    {
        Writer wav (Endian::little);
        wav.bytes ("RIFF").number (28, 4).bytes ("WAVE");
        wav.bytes ("fmt ").number (16, 4).number (tag, 8).number (0, 8);
        ogg->bytes = wav.finishWith ({ ogg->bytes.begin(), ogg->bytes.end() }).bytes;
    }

    return ogg;
}

} // namespace

std::optional<VettedFile> vetWav (Bytes file)
{
    if (! (file.starts_with ("RIFF") || file.starts_with ("RF64")) || slice (file, 8, 4) != "WAVE")
        return {};

    const auto format = findChunk (file, "fmt ", Endian::little);
    const auto audio = findAudio (file);

    if (! format)
        return {};

    const auto outerTag = readNumber (*format, 0, 2);
    const auto tag = outerTag == extensibleTag ? readNumber (*format, 24, 4) : outerTag;

    if (isVorbisTag (tag))
        return vetVorbisInWav (tag, audio, file);

    const auto channels = readNumber (*format, 2, 2);
    const auto rate = readNumber (*format, 4, 4);
    auto bits = readNumber (*format, 14, 2);

    if ((tag != pcmTag && tag != floatTag) || channels == 0 || rate == 0 || rate > std::numeric_limits<int>::max())
        return {};

    // Some writers leave nonsense in this field; the byte rate tells the width too.
    if (bits > 64)
        bits = 8 * (readNumber (*format, 8, 4) / rate) / channels;

    const auto frameSize = getFrameSize (channels, bits, tag == floatTag);

    if (! frameSize)
        return {};

    Writer wav (Endian::little);
    wav.bytes ("RIFF").number (36 + audio.size(), 4).bytes ("WAVE");
    wav.bytes ("fmt ").number (16, 4).number (tag, 2).number (channels, 2).number (rate, 4);
    wav.number (rate * *frameSize, 4).number (*frameSize, 2).number (bits, 2);
    return wav.bytes ("data").number (audio.size(), 4).finishWith (audio);
}

} // namespace strikehold::vetting
