#pragma once

#include "processor/library/vetting/Vetting.h"

namespace strikehold::vetting
{

enum class Endian
{
    little,
    big
};

/** As much of the range as there is. */
inline Bytes slice (Bytes bytes, std::uint64_t start, std::uint64_t length = Bytes::npos) noexcept
{
    return start < bytes.size() ? bytes.substr ((size_t) start, (size_t) length) : Bytes();
}

/** An unsigned number of up to 8 bytes. Bytes past the end count as 0. */
inline std::uint64_t readNumber (Bytes bytes, size_t offset, size_t size, Endian endian = Endian::little) noexcept
{
    std::uint64_t value = 0;

    for (size_t i = 0; i < size; ++i)
    {
        const auto index = offset + (endian == Endian::big ? i : size - 1 - i);
        value = value << 8 | (index < bytes.size() ? (std::uint8_t) bytes[index] : 0u);
    }

    return value;
}

inline Bytes skipId3Tag (Bytes file) noexcept
{
    if (! file.starts_with ("ID3"))
        return file;

    std::uint64_t length = 0;

    for (size_t i = 6; i < 10; ++i)
        length = length << 7 | (readNumber (file, i, 1) & 0x7f);

    return slice (file, 10 + length);
}

/** A RIFF or IFF file from the header of its first chunk with this ID and size on; empty if there is none.
    The size of the whole, which recorders often get wrong, is not looked at.
*/
inline Bytes skipToChunk (Bytes file, Bytes id, Endian endian, std::uint64_t leastSize) noexcept
{
    for (auto rest = slice (file, 12); rest.size() >= 8;)
    {
        const auto length = readNumber (rest, 4, 4, endian);

        if (rest.starts_with (id) && length >= leastSize)
            return rest;

        rest = slice (rest, 8 + length + length % 2);
    }

    return {};
}

/** The body of the first chunk with this ID that is not empty, as far as the file goes. */
inline std::optional<Bytes> findChunk (Bytes file, Bytes id, Endian endian) noexcept
{
    const auto chunk = skipToChunk (file, id, endian, 1);

    if (chunk.empty())
        return {};

    return slice (chunk, 8, readNumber (chunk, 4, 4, endian));
}

/** The bytes in one frame of uncompressed audio, if JUCE's WAV and AIFF readers can read such frames. */
inline std::optional<size_t> getFrameSize (std::uint64_t channels, std::uint64_t bits, bool isFloat) noexcept
{
    constexpr size_t readerBufferSize = 5760; // given a larger frame, they never finish

    const auto knownWidth = bits == 32 || (! isFloat && (bits == 8 || bits == 16 || bits == 24));
    const auto size = (size_t) (channels * bits / 8);

    if (! knownWidth || size == 0 || size > readerBufferSize)
        return {};

    return size;
}

/** Builds the file that JUCE gets to see. */
class Writer
{
public:
    explicit Writer (Endian endianToUse) : endian (endianToUse) {}

    Writer& bytes (Bytes more)
    {
        header += more;
        return *this;
    }

    Writer& number (std::uint64_t value, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            header += (char) (value >> 8 * (endian == Endian::big ? size - 1 - i : i));

        return *this;
    }

    VettedFile finishWith (Bytes audio) const
    {
        juce::MemoryBlock file (header.size() + audio.size());
        std::ranges::copy (audio, std::ranges::copy (header, file.begin()).out);
        return { std::move (file) };
    }

private:
    Endian endian;
    std::string header;
};

} // namespace strikehold::vetting
