#pragma once

#include "processor/exchange/LayerSet.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>
#include <string_view>

// Never on the audio thread: these read files and allocate.

namespace strikehold
{

/** Reads a whole audio file and converts it to `targetRate`. Values that cannot be audio become 0.
    Gives nothing for a file that is missing, unreadable, empty or over 1 GiB as floats, or if memory runs out.
*/
std::optional<LayerSample> readSample (const juce::File& file, double targetRate);

/** The same for a file's content; `extension` names its format. Throws std::bad_alloc. */
std::optional<LayerSample> decodeSample (std::string_view content, const juce::String& extension, double targetRate);

/** The first `length` frames of every channel, with silence for what the reader fails to deliver. */
juce::AudioBuffer<float> readAll (juce::AudioFormatReader& reader, int length);

/** Linear interpolation, without an anti-aliasing filter. */
juce::AudioBuffer<float> resampleBuffer (const juce::AudioBuffer<float>& source, double sourceRate, double targetRate);

} // namespace strikehold
