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
        const auto sample = readSample (file, 0.0);
        ASSERT_TRUE (sample) << file.getFileName();
        EXPECT_FLOAT_EQ (largestDifference (sample->buffer, readUnvetted (file)), 0.0f) << file.getFileName();
        EXPECT_GT (sample->buffer.getMagnitude (0, sample->buffer.getNumSamples()), 0.1f);
    }
}

TEST (SampleReader, readsTheRarerKindsOfWav)
{
    const auto le = littleEndian;
    const auto format = [&] (std::uint64_t tag)
    { return "fmt " + le (16, 4) + le (tag, 2) + le (1, 2) + le (48000, 4) + le (96000, 4) + le (2, 2) + le (16, 2); };
    const auto ogg = encode (honestAudio, ".ogg");

    const auto large = "RF64" + le (0xffffffff, 4) + "WAVEds64" + le (28, 4) + le (0, 8) + le (4, 8) + le (2, 8)
                       + le (0, 4) + format (1) + "data" + le (0xffffffff, 4) + le (0x40004000, 4) + "JUNK" + le (0, 4);
    const auto vorbis = "RIFF" + le (0, 4) + "WAVE" + format (0x674f) + "data" + le (ogg.size(), 4) + ogg;

    EXPECT_FLOAT_EQ (largestDifference (decodeSample (large, ".wav", rate).value().buffer, constant (0.5f, 2)), 0.0f);
    EXPECT_LT (largestDifference (decodeSample (vorbis, ".wav", rate).value().buffer, honestAudio), 0.1f);
}

TEST (SampleReader, skipsOrSavesAFileThatLies)
{
    for (const auto& [fault, extension, content, playable] : makeBadFiles())
    {
        SCOPED_TRACE (std::string (extension) + ": " + fault);
        const auto sample = decodeSample (content, extension, rate);

        ASSERT_EQ (sample.has_value(), playable);

        if (playable)
        {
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
    const auto sloppy = "ID3" + bigEndian (0x03000000000009, 7) + lookalike + lookalike + mp3 + "TAG" + lookalike;

    EXPECT_FLOAT_EQ (largestDifference (decodeSample (sloppy, ".mp3", rate).value().buffer,
                                        decodeSample (mp3, ".mp3", rate).value().buffer),
                     0.0f);
}

TEST (SampleReader, doesNotBelieveAnMp3ThatClaimsHours)
{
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
        const auto half = decodeSample (content.substr (0, content.size() / 2 + 1), extension, rate).value().buffer;

        EXPECT_FLOAT_EQ (largestDifference (section (half, 0, 20000), section (whole, 0, 20000)), 0.0f) << extension;
    }
}

TEST (SampleReader, loadsValuesThatAreNotAudioAsSilence)
{
    auto audio = constant (1.5f, 4);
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

    EXPECT_THAT (readAt (96000.0), ElementsAre (0.0f, 0.5f, 1.0f, 0.0f, -1.0f, -1.0f));
    EXPECT_THAT (readAt (24000.0), ElementsAre (0.0f, -1.0f));
    EXPECT_THAT (readAt (100.0), ElementsAre (0.0f));
    EXPECT_THAT (readAt (48000.5), ElementsAre (0.0f, 1.0f, -1.0f));
}

} // namespace
} // namespace strikehold::test
