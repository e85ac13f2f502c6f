#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{

std::optional<VettedFile> vetMp3 (Bytes file)
{
    constexpr juce::int64 smallestFrameSize = 24, samplesInFrame = 1152;

    return VettedFile { { file.data(), file.size() }, (juce::int64) file.size() / smallestFrameSize * samplesInFrame };
}

} // namespace strikehold::vetting
