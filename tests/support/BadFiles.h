/*
 * Builds small audio files whose headers contradict their contents, and records for each whether
 * its audio should still play. The honest sine is encoded as WAV, AIFF, FLAC and Ogg, and the
 * results are then patched, extended or joined to one another. Patches are placed relative to a
 * marker such as a chunk name, and a missing marker throws, so a case cannot quietly turn into an
 * honest file.
 */
#pragma once

#include "tests/support/Forgery.h"
#include "tests/support/Signals.h"

namespace strikehold::test
{

/** A small file that lies about itself. */
struct BadFile
{
    // Not unique by itself: "200 million frames" occurs for three formats, so only together with
    // the extension does it identify a case.
    const char* fault;
    const char* extension;
    std::string content;
    bool playable; // the 1000 frames of `honestAudio` are still at the start of its first channel
};

inline const Buffer honestAudio = sine (440.0, 0.5f, 1000);

inline std::vector<BadFile> makeBadFiles()
{
    const auto le = littleEndian, be = bigEndian;
    const auto wav = encode (honestAudio, ".wav", rate, 16), aiff = encode (honestAudio, ".aiff", rate, 16);
    const auto flac = encode (honestAudio, ".flac", rate, 16), ogg = encode (honestAudio, ".ogg");

    // JUCE can read MP3 but not write it, so this one comes from disk instead of from `encode`.
    const auto mp3 = readTestData ("burst-stereo.mp3");

    // The sine stays in the first 1000 frames of channel 0, and the added frames and channels are
    // cleared.
    auto inFourChannels = honestAudio;
    inFourChannels.setSize (4, 2000, true, true);

    // The chunk goes behind the audio, and the outer size is raised so that a reader still counts
    // it as part of the file.
    const auto wavWith = [&] (const std::string& chunk) { return patch (wav + chunk, "RIFF", 4, le (0xffffffff, 4)); };
    const auto aiffWith = [&] (const std::string& chunk)
    { return patch (aiff + chunk, "FORM", 4, be (0x7fffffff, 4)); };
    const auto nestedXml = juce::String::repeatedString ("<a>", 100000).toStdString();
    // `patch` changes the first match, so the last page is cut off before its end position is
    // overwritten. The new checksums then make the false length believable.
    const auto lastPage = ogg.rfind ("OggS");
    const auto endlessOgg =
        withOggChecksums (ogg.substr (0, lastPage) + patch (ogg.substr (lastPage), "OggS", 6, le (200000000, 8)));

    // Offsets count from the first letter of the marker. In "fmt " the channels are at 10, the
    // sample rate at 12 and the bits at 22; in "COMM" the channels are at 8, the frames at 10 and
    // the bits at 14. Sizes have to agree with each other: 200000000 frames of 2 bytes, plus 8
    // bytes of fields, give the 400000008 in "SSND".
    return {
        { "overflowing division", ".wav",
          patch (patch (wav, "fmt ", 12, le (0xffffffff, 4) + le (0x80000000, 4)), "fmt ", 22, le (128, 2)), false },
        { "3000 channels", ".wav", patch (encode (silence (9000), ".wav", rate, 16), "fmt ", 10, le (3000, 2)), false },
        { "no channels", ".wav", patch (wav, "fmt ", 10, le (0, 2)), false },
        { "12 bits", ".wav", patch (wav, "fmt ", 22, le (12, 2)), false },
        { "1 Hz, over 1 GiB once converted", ".wav", encode (silence (6000), ".wav", 1.0, 8), false },
        { "4 GB chunk before the audio", ".wav", patch (wav, "JUNK", 0, "smpl" + le (0xfffffff0, 4)), false },
        { "4 GB smpl", ".wav", wavWith ("smpl" + le (0xfffffff0, 4)), true },
        { "4 GB cue", ".wav", wavWith ("cue " + le (0xfffffff0, 4)), true },
        { "4 GB bext", ".wav", wavWith ("bext" + le (0xfffffff0, 4)), true },
        { "endless label list", ".wav", wavWith ("LIST" + le (0xfffffff0, 4) + "adtl"), true },
        { "deeply nested iXML", ".wav", wavWith ("iXML" + le (nestedXml.size(), 4) + nestedXml), true },
        { "size never filled in", ".wav", patch (patch (wav, "RIFF", 4, le (0, 4)), "data", 4, le (0xffffffff, 4)),
          true },
        { "nonsense for the width", ".wav", patch (wav, "fmt ", 22, le (4096, 2)), true },
        { "3000 channels", ".aiff",
          patch (patch (aiff + std::string (9000, 0), "COMM", 8, be (3000, 2)), "SSND", 4, be (11000, 4)), false },
        { "0 bits", ".aiff", patch (aiff, "COMM", 14, be (0, 2)), false },
        { "no sound chunk", ".aiff", patch (aiff, "SSND", 0, "JUNK"), false },
        { "offset before the file", ".aiff", patch (aiff, "SSND", 8, be (0x80000000, 4)), false },
        { "4 GB INST", ".aiff", aiffWith ("INST" + be (0xfffffff0, 4)), true },
        { "4 GB cate", ".aiff", aiffWith ("cate" + be (0xfffffff0, 4)), true },
        { "200 million frames", ".aiff",
          patch (patch (aiff, "COMM", 10, be (200000000, 4)), "SSND", 4, be (400000008, 4)), true },
        { "200 million frames", ".flac", patch (flac, "fLaC", 22, be (200000000, 4)), true },
        { "no stream info", ".flac", patch (flac, "fLaC", 4, be (1, 1)), false },
        { "200 million frames", ".ogg", endlessOgg, true },
        { "chained to a narrower stream", ".ogg", encode (inFourChannels, ".ogg") + ogg, true },
        { "chained to a broken stream", ".ogg", ogg + encode (honestAudio, ".ogg").substr (0, 100), true },
        { "codebook that is no whole tree", ".ogg", withOggChecksums (patch (ogg, "BCV", 9, "\xff")), false },
        { "codebook without dimensions", ".ogg", withOggChecksums (patch (ogg, "BCV", 3, le (0, 2))), false },
        { "intensity stereo", ".mp3", patch (mp3, mp3.substr (0, 4), 3, "\x50"), false },
        { "free bit rate", ".mp3", std::string ("\xff\xfb\x00\xc0", 4) + std::string (1000, 0), false },
    };
}

} // namespace strikehold::test
