/*
 * Helpers that turn numbers into bytes and write those bytes over or around valid audio data.
 * `patch` alters one place and leaves any checksum stale, so changes to an Ogg file are followed
 * by `withOggChecksums`.
 */
#include "tests/support/Forgery.h"

#include "processor/library/vetting/OggChecksum.h"

namespace strikehold::test
{

// Bytes beyond `size` are dropped: 0x0102 in 4 bytes gives 02 01 00 00, and in 1 byte just 02.
std::string littleEndian (std::uint64_t value, size_t size)
{
    std::string bytes;

    for (; bytes.size() < size; value >>= 8)
        bytes += (char) value;

    return bytes;
}

std::string bigEndian (std::uint64_t value, size_t size)
{
    const auto bytes = littleEndian (value, size);
    return { bytes.rbegin(), bytes.rend() };
}

std::string patch (std::string file, std::string_view marker, size_t offset, std::string_view bytes)
{
    if (file.find (marker) == file.npos)
        throw std::invalid_argument ("nothing to patch");

    // The length stays the same unless the new bytes run past the end, in which case the file
    // grows.
    return file.replace (file.find (marker) + offset, bytes.size(), bytes);
}

std::string withOggChecksums (std::string file)
{
    constexpr size_t headerSize = 27;

    for (auto page = file.find ("OggS"); page != file.npos && page + headerSize <= file.size();
         page = file.find ("OggS", page + 1))
    {
        // The last header byte counts the segments, and one length byte for each follows. A page
        // with a single segment of 30 bytes is 27 + 1 + 30 = 58 bytes long.
        const auto segments = file.substr (page + headerSize, (std::uint8_t) file[page + headerSize - 1]);
        auto size = headerSize + segments.size();

        for (const auto segment : segments)
            size += (std::uint8_t) segment;

        const auto checksum = vetting::computeOggChecksum (std::string_view (file).substr (page, size));
        file.replace (page + vetting::oggChecksumOffset, 4, littleEndian (checksum, 4));
    }

    return file;
}

std::string wrapVorbisInWav (const std::string& audio, const std::string& inFormat)
{
    const auto le = littleEndian;
    const auto format = le (0x674f, 2) + le (1, 2) + le (48000, 4) + le (96000, 4) + le (2, 2) + le (16, 2) + inFormat;

    // The outer size stays 0. A format chunk of odd length gets a padding byte, because RIFF
    // chunks start at even offsets.
    return "RIFF" + le (0, 4) + "WAVEfmt " + le (format.size(), 4) + format + std::string (format.size() % 2, 0)
           + "data" + le (audio.size(), 4) + audio;
}

std::string readTestData (const char* name)
{
    juce::MemoryBlock content;

    // An absolute path replaces the working directory, and a relative one is resolved against it.
    if (! juce::File::getCurrentWorkingDirectory()
              .getChildFile (juce::String::fromUTF8 (STRIKEHOLD_TEST_DATA))
              .getChildFile (name)
              .loadFileAsData (content))
        throw std::invalid_argument (std::string ("no test data ") + name);

    return { content.begin(), content.end() };
}

} // namespace strikehold::test
