#include "fuzz/Fuzzer.h"
#include "tests/support/Rig.h"

using namespace strikehold::test;

int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    // Never torn down: by the time libFuzzer exits, JUCE's own statics would already be gone.
    static auto& rig = (juce::initialiseJuce_GUI(), *new Rig());
    static const auto take = strokes ({ { 500, 0.8f } }, 1100);

    // As it is, and behind a true header, which mutations would seldom keep.
    rig->setStateInformation (data, (int) size);
    rig.restore (wrapStateText ({ reinterpret_cast<const char*> (data), size }));

    const auto output = rig.play (take);
    require (std::isfinite (largestDifference (output, output)));

    rig.restore (rig.save());
    return 0;
}
