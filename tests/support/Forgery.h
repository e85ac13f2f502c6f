#pragma once

#include <cstdint>
#include <string>

// Tools for making audio files that lie.

namespace strikehold::test
{

std::string littleEndian (std::uint64_t value, size_t size);
std::string bigEndian (std::uint64_t value, size_t size);

/** Overwrites the bytes that lie `offset` behind the start of the first `marker`. */
std::string patch (std::string file, std::string_view marker, size_t offset, std::string_view bytes);

/** Mends the checksum of every Ogg page, so that a decoder takes the page at its word. */
std::string withOggChecksums (std::string file);

/** A WAV file that says it holds Ogg Vorbis, with `inFormat` at the end of its format chunk. */
std::string wrapVorbisInWav (const std::string& audio, const std::string& inFormat = {});

/** A file from tests/data. */
std::string readTestData (const char* name);

} // namespace strikehold::test
