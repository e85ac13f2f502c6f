/*
 * Feeds sound, rare, damaged and lying audio files to the sample reader and compares the result
 * with JUCE's own decoding or with known audio. Most contents are built or patched in memory as
 * byte strings and go through decodeSample, which yields nothing when a file cannot be used. The
 * MP3 tests take up the largest part, because that format has no overall frame count one can rely
 * on and junk can look like a frame. The last tests cover sample values and rate conversion.
 */
#include "processor/library/SampleReader.h"
#include "tests/support/BadFiles.h"
#include "tests/support/Testing.h"

namespace strikehold::test
{
namespace
{

/** What JUCE reads from a file that has not been vetted. */
Buffer readUnvetted (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    Buffer buffer ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
    return buffer;
}

TEST (SampleReader, vettingChangesNothingInASoundFile)
{
    const TempFolder folder;
    juce::Array<juce::File> files { folder.write ("mono.mp3", readTestData ("tone-1khz.mp3")),
                                    folder.write ("stereo.MP3", readTestData ("burst-stereo.mp3")) };

    for (const auto* extension : { ".wav", ".aif", ".flac", ".ogg" })
        for (const auto channels : { 1, 2, 3 })
            for (const auto bits : { 8, 16, 24, 32 })
                files.add (folder.write (foreignName + juce::String (channels * 100 + bits) + extension,
                                         noise (0.5f, 5001, channels), rate, bits));

    for (const auto& file : files)
    {
        // A target rate of 0.0 keeps the file's own rate, which a comparison sample by sample
        // needs.
        const auto sample = readSample (file, 0.0);
        ASSERT_TRUE (sample) << file.getFileName();
        EXPECT_FLOAT_EQ (largestDifference (sample->buffer, readUnvetted (file)), 0.0f) << file.getFileName();
        // Keeps two silent buffers from passing as a match.
        EXPECT_GT (sample->buffer.getMagnitude (0, sample->buffer.getNumSamples()), 0.1f);
    }
}

TEST (SampleReader, readsTheRarerKindsOfWav)
{
    const auto le = littleEndian;
    const auto format =
        "fmt " + le (16, 4) + le (1, 2) + le (1, 2) + le (48000, 4) + le (96000, 4) + le (2, 2) + le (16, 2);
    // Two 16-bit samples of 0x4000, which is 16384 / 32768 = 0.5, followed by a chunk that must
    // not be read as audio.
    const auto data = [&] (std::uint64_t size)
    { return "data" + le (size, 4) + le (0x40004000, 4) + "JUNK" + le (0, 4); };
    // RF64 keeps the real sizes in its ds64 chunk: 4 bytes of data and 2 samples. They count
    // whatever the data chunk itself says, be it 0xffffffff, 0 or 2.
    const auto large =
        "RF64" + le (0xffffffff, 4) + "WAVEds64" + le (28, 4) + le (0, 8) + le (4, 8) + le (2, 8) + le (0, 4) + format;
    const auto emptyFirst = "RIFF" + le (0, 4) + "WAVE" + format + "data" + le (0, 4);

    for (const auto& wav : { large + data (0xffffffff), large + data (0), large + data (2), emptyFirst + data (4) })
        EXPECT_FLOAT_EQ (largestDifference (decodeSample (wav, ".wav", rate).value().buffer, constant (0.5f, 2)), 0.0f);

    const auto ogg = encode (honestAudio, ".ogg");
    // Splits before the last Ogg page, so the headers can be passed apart from the audio, and also
    // twice.
    const auto headers = ogg.substr (0, ogg.rfind ("OggS")), audio = ogg.substr (headers.size());

    for (const auto& wav : { wrapVorbisInWav (ogg), wrapVorbisInWav (audio, headers), wrapVorbisInWav (ogg, headers) })
        EXPECT_LT (largestDifference (decodeSample (wav, ".wav", rate).value().buffer, honestAudio), 0.1f);
}

TEST (SampleReader, skipsOrSavesAFileThatLies)
{
    for (const auto& [fault, extension, content, playable] : makeBadFiles())
    {
        SCOPED_TRACE (std::string (extension) + ": " + fault);
        const auto sample = decodeSample (content, extension, rate);

        // Has to stop the test on a mismatch, as the sample is dereferenced below.
        ASSERT_EQ (sample.has_value(), playable);

        if (playable)
        {
            // A length the file merely claims must not decide how much is allocated.
            EXPECT_LT (sample->buffer.getNumSamples(), 100000);
            auto start = sample->buffer;
            start.setSize (1, 1000, true, true);
            EXPECT_LT (largestDifference (start, honestAudio), 0.1f);
        }
    }
}

TEST (SampleReader, findsTheFramesOfAnMp3AmongTagsAndJunk)
{
    const auto mp3 = readTestData ("tone-1khz.mp3");
    const auto lookalike = "\xff\xfb\x90\x50 junk";
    // The ID3 header states 9 bytes, which is exactly one lookalike, so the second one stands
    // outside the tag. The "TAG" at the end is far shorter than the 128 bytes of a real ID3v1 tag.
    const auto sloppy = "ID3" + bigEndian (0x03000000000009, 7) + lookalike + lookalike + mp3 + "TAG" + lookalike;

    EXPECT_FLOAT_EQ (largestDifference (decodeSample (sloppy, ".mp3", rate).value().buffer,
                                        decodeSample (mp3, ".mp3", rate).value().buffer),
                     0.0f);
}

TEST (SampleReader, takesNothingBetweenOrBehindTheFramesOfAnMp3ForAudio)
{
    // Without its first frame, the length tag, nothing tells where this file's audio ends.
    constexpr size_t frameSize = 192;
    const auto mp3 = readTestData ("tone-1khz.mp3").substr (frameSize);
    const auto front = mp3.substr (0, 5 * frameSize), back = mp3.substr (front.size());
    const auto cut = mp3.substr (0, 8 * frameSize + 30);

    const auto header = mp3.substr (0, 4), intensityStereo = header.substr (0, 3) + "\x50";
    // Real headers with the wrong distance: the next one follows after 304 bytes, not after the
    // 192 of a frame.
    const auto junk = "junk" + header + std::string (300, 'j') + intensityStereo + std::string (300, 'j') + header;

    // What a tag holds can pass for any number of frames.
    const auto id3 = "ID3" + bigEndian (0x030000, 3) + bigEndian (3 << 8, 4) + mp3.substr (0, 3 << 7);
    const auto id3v1 = "TAG" + std::string (125, 't');
    const auto apeEnd = [&] (std::uint64_t flags)
    {
        // An APE header or footer takes 32 bytes. The size counts the content and the footer but
        // not the header; the flags say whether there is a header and whether this is it.
        return "APETAGEX" + littleEndian (2000, 4) + littleEndian (front.size() + 32, 4) + littleEndian (1, 4)
               + littleEndian (flags << 24, 12);
    };
    const auto ape = apeEnd (0xa0) + front + apeEnd (0x80), apeWithoutHeader = front + apeEnd (0);

    // Each entry has a name, the cluttered data and data that must decode to the same. In the last
    // one, the 30 bytes of a broken frame must not be completed with the real frames held by the
    // APE tag.
    const std::tuple<const char*, std::string, std::string> cases[] {
        { "junk behind", mp3 + junk, mp3 },
        { "junk between", front + junk + back, mp3 },
        { "APE behind", mp3 + ape, mp3 },
        { "APE without a header, and ID3v1", mp3 + apeWithoutHeader + id3v1, mp3 },
        { "tags between", front + ape + id3v1 + id3 + back, mp3 },
        { "tags behind a frame cut short", cut + ape + id3v1, cut + std::string (frameSize, 0) },
    };

    for (const auto& [name, cluttered, clean] : cases)
    {
        const auto sample = decodeSample (cluttered, ".mp3", rate);
        ASSERT_TRUE (sample) << name;

        // JUCE's guess at the length may add some silence.
        auto expected = decodeSample (clean, ".mp3", rate).value().buffer;
        expected.setSize (1, std::max (expected.getNumSamples(), sample->buffer.getNumSamples()), true, true);
        EXPECT_FLOAT_EQ (largestDifference (sample->buffer, expected), 0.0f) << name;
    }
}

TEST (SampleReader, loadsAllOfAVariableRateMp3ThatDoesNotStateItsLength)
{
    const auto tagged = readTestData ("decay-vbr.mp3");
    const auto whole = decodeSample (tagged, ".mp3", rate).value().buffer;
    ASSERT_GE (whole.getNumSamples(), 24000);

    // The first frame is 384 bytes long and holds the tag. The frame count stands 8 bytes behind
    // the start of "Xing", after the name and the flags.
    const auto untagged = tagged.substr (384), countOfZero = patch (tagged, "Xing", 8, bigEndian (0, 4));

    for (const auto& mp3 : { untagged, countOfZero })
    {
        const auto buffer = decodeSample (mp3, ".mp3", rate).value().buffer;
        ASSERT_GE (buffer.getNumSamples(), whole.getNumSamples());
        EXPECT_FLOAT_EQ (largestDifference (section (buffer, 0, whole.getNumSamples()), whole), 0.0f);
    }

    // What is left of a frame cut short would decode to noise.
    const auto cut = untagged.substr (0, untagged.size() - 10);
    // The broken last frame is dropped whole, and a frame is 1152 samples.
    EXPECT_EQ (decodeSample (cut, ".mp3", rate).value().buffer.getNumSamples(), whole.getNumSamples() - 1152);
}

TEST (SampleReader, doesNotBelieveAnMp3ThatClaimsHours)
{
    // 200000 frames of 1152 samples would be about 230 million samples.
    const auto forged = patch (readTestData ("tone-1khz.mp3"), "Info", 8, bigEndian (200000, 4));
    EXPECT_LT (decodeSample (forged, ".mp3", rate).value().buffer.getNumSamples(), 200000);
}

TEST (SampleReader, keepsWhatIsLeftOfAFileCutShort)
{
    const auto audio = noise (0.5f, 100000);

    for (const auto* extension : { ".wav", ".aiff", ".flac", ".ogg" })
    {
        const auto content = encode (audio, extension);
        const auto whole = decodeSample (content, extension, rate).value().buffer;
        // The extra byte can put the cut inside a sample. Only 20000 samples are compared, well
        // below half, because a compressed file need not be half decoded at half its size.
        const auto half = decodeSample (content.substr (0, content.size() / 2 + 1), extension, rate).value().buffer;

        EXPECT_FLOAT_EQ (largestDifference (section (half, 0, 20000), section (whole, 0, 20000)), 0.0f) << extension;
    }
}

TEST (SampleReader, keepsWhatAReaderOfIntegersDeliveredBeforeItFailed)
{
    // Delivers half of what is asked for and then reports failure. It ignores the offsets, so it
    // fits a single read of the whole length.
    struct FailingReader final : juce::AudioFormatReader
    {
        explicit FailingReader (int channels) : AudioFormatReader (nullptr, {})
        {
            numChannels = (unsigned int) channels;
        }

        bool readSamples (int* const* destination, int channels, int, juce::int64, int length) override
        {
            for (int channel = 0; channel < channels; ++channel)
                std::fill_n (destination[channel], length / 2, 1 << 30); // half scale, or 2.0 if taken for a float

            return false;
        }
    };

    for (const auto channels : { 1, 2, 3 })
    {
        FailingReader reader (channels);
        auto expected = constant (0.5f, 10, channels);
        // What arrived is converted from integers and kept, while the rest is silence.
        expected.clear (5, 5);
        EXPECT_FLOAT_EQ (largestDifference (readAll (reader, 10), expected), 0.0f) << channels;
    }
}

TEST (SampleReader, loadsValuesThatAreNotAudioAsSilence)
{
    auto audio = constant (1.5f, 4);
    // 3.0e38f is finite but still counts as not being audio, whereas 1.5 is kept although it
    // exceeds full scale.
    std::ranges::copy (std::array { notANumber, -infinity, 3.0e38f }, audio.getWritePointer (0));
    const auto sample = decodeSample (encode (audio, ".wav"), ".wav", rate).value();

    EXPECT_THAT (std::vector (sample.buffer.getReadPointer (0), sample.buffer.getReadPointer (0) + 4),
                 ElementsAre (0.0f, 0.0f, 0.0f, 1.5f));
}

TEST (SampleReader, convertsTheRateByLinearInterpolation)
{
    auto ramp = silence (3);
    std::ranges::copy (std::array { 0.0f, 1.0f, -1.0f }, ramp.getWritePointer (0));

    const auto readAt = [&] (double targetRate)
    {
        const auto buffer = decodeSample (encode (ramp, ".wav"), ".wav", targetRate).value().buffer;
        return std::vector (buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples());
    };

    // Twice the rate puts a midpoint between neighbours, and behind the last sample its value is
    // held.
    EXPECT_THAT (readAt (96000.0), ElementsAre (0.0f, 0.5f, 1.0f, 0.0f, -1.0f, -1.0f));
    // 1.5 samples become 2, and at 100 Hz at least one remains.
    EXPECT_THAT (readAt (24000.0), ElementsAre (0.0f, -1.0f));
    EXPECT_THAT (readAt (100.0), ElementsAre (0.0f));
    // So small a difference in rate is ignored: interpolating would give slightly less than 1.0
    // for the second sample.
    EXPECT_THAT (readAt (48000.5), ElementsAre (0.0f, 1.0f, -1.0f));
}

} // namespace
} // namespace strikehold::test
