/*
 * Mixes the sounding voices into the wet buffers. startVoice() fills a free or stolen slot with a
 * place in the set, and render() looks that place up again on each call, advances the voice and
 * retires it when it runs dry. addSample() does the mixing and keeps within the sample.
 */
#include "processor/engine/Voices.h"

namespace strikehold
{
namespace
{

std::optional<Voices::Place> clampToSet (const LayerSet& set, Voices::Place place) noexcept
{
    // Needs a set with at least one layer, as std::clamp must not get an upper bound below the
    // lower. The check for an empty layer protects the second clamp in the same way.
    const auto layer = std::clamp (place.layer, 0, set.getNumLayers() - 1);

    if (set.getNumVariants (layer) == 0)
        return {};

    return Voices::Place { layer, std::clamp (place.variant, 0, set.getNumVariants (layer) - 1) };
}

const juce::AudioBuffer<float>& sampleAt (const LayerSet& set, Voices::Place place) noexcept
{
    return set.layers[(size_t) place.layer].samples[(size_t) place.variant].buffer;
}

} // namespace

int addSample (const juce::AudioBuffer<float>& sample, int position, float gain, StereoRun& wet, size_t start,
               int length) noexcept
{
    // Zero or negative once `position` has reached the end, as can happen when a new set holds a
    // shorter sample at the same place.
    const auto count = std::min (length, sample.getNumSamples() - position);

    if (count <= 0)
        return 0;

    for (size_t side = 0; side < wet.size(); ++side)
    {
        const auto* source = sample.getReadPointer (std::min ((int) side, sample.getNumChannels() - 1), position);
        juce::FloatVectorOperations::addWithMultiply (wet[side].data() + start, source, gain, count);
    }

    return count;
}

std::optional<Voices::Place> Voices::startVoice (const LayerSet& set, Place wanted, float gain) noexcept
{
    const auto place = clampToSet (set, wanted);

    if (place)
        findVoiceToUse() = { .active = true,
                             .position = 0,
                             .length = sampleAt (set, *place).getNumSamples(),
                             .gain = gain,
                             .startOrder = voiceStartCounter++,
                             .place = *place };

    return place;
}

Voices::Voice& Voices::findVoiceToUse() noexcept
{
    for (auto& voice : voices)
        if (! voice.active)
            return voice;

    // Start orders only grow, so the smallest belongs to the oldest voice.
    return *std::ranges::min_element (voices, {}, &Voice::startOrder);
}

void Voices::render (const LayerSet& set, bool phaseInvert, StereoRun& wet, size_t start, int length) noexcept
{
    for (auto& voice : voices)
    {
        if (! voice.active)
            continue;

        const auto place = clampToSet (set, voice.place);
        const auto gain = phaseInvert ? -voice.gain : voice.gain;
        // The length is the one noted at the start, so a longer sample in a new set does not
        // prolong the voice.
        const auto wanted = std::min (length, voice.length - voice.position);
        const auto played = place ? addSample (sampleAt (set, *place), voice.position, gain, wet, start, wanted) : 0;

        // A voice is given up in the first sample in which it has nothing left to play.
        voice.position += played;
        // In runs of 288, a 576-sample voice is still active after the second and ends in the
        // third, which plays nothing.
        voice.active = played == length;
    }
}

} // namespace strikehold
