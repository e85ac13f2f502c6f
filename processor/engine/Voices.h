#pragma once

#include "processor/engine/Run.h"
#include "processor/exchange/LayerSet.h"

namespace strikehold
{

/** Adds a sample, from `position` on, to a stretch of `wet`. A mono sample plays on both sides.
    Returns how many samples it had to give.
*/
int addSample (const juce::AudioBuffer<float>& sample, int position, float gain, StereoRun& wet, size_t start,
               int length) noexcept;

/** Plays samples of the kit, sixteen at a time. Audio thread.

    A voice holds indices, not pointers, and looks its sample up in whichever set it is given. So it stays safe in
    the block between the arrival of a new set and the request to stop.
*/
class Voices
{
public:
    struct Place
    {
        int layer = 0, variant = 0;
    };

    /** Starts the sample nearest to `wanted`, cutting off the oldest voice if all are sounding.
        Returns where that sample is, or nothing if its layer is empty.
    */
    std::optional<Place> startVoice (const LayerSet& set, Place wanted, float gain) noexcept;

    void stopAllVoices() noexcept { voices = {}; }

    /** Adds the next `length` samples of every voice to `wet`, from `start` on. */
    void render (const LayerSet& set, bool phaseInvert, StereoRun& wet, size_t start, int length) noexcept;

private:
    struct Voice
    {
        bool active = false;
        int position = 0, length = 0;
        float gain = 1.0f;
        std::uint64_t startOrder = 0;
        Place place;
    };

    Voice& findVoiceToUse() noexcept;

    std::array<Voice, 16> voices {};
    std::uint64_t voiceStartCounter = 1;
};

} // namespace strikehold
