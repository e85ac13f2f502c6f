/*
 * Decodes the fuzzer's bytes as an audio file with the extension set at build time, and checks
 * what comes out.
 */
#include "fuzz/Fuzzer.h"
#include "processor/library/SampleOverview.h"
#include "processor/library/SampleReader.h"
#include "tests/support/Forgery.h"

using namespace strikehold;

int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    // So low that few forged rates spend the run's time on resampling.
    constexpr double targetRate = 100.0;

    const auto content = test::withOggChecksums (std::string (data, data + size));

    // Input that the decoder turns down is no finding.
    if (const auto sample = decodeSample (content, FUZZED_EXTENSION, targetRate))
    {
        require (sample->buffer.getNumChannels() >= 1 && sample->buffer.getNumSamples() >= 1);
        // The level sums squares over the whole first channel, so a single NaN or infinity in it
        // shows up here.
        require (std::isfinite (sample->buffer.getRMSLevel (0, 0, sample->buffer.getNumSamples())));
        makeSampleOverview (*sample);
    }

    return 0;
}
