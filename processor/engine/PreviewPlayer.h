#pragma once

#include "processor/engine/Voices.h"
#include "processor/exchange/Exchange.h"

namespace strikehold
{

/** Plays the file chosen in the browser once, as it is. Audio thread. */
class PreviewPlayer
{
public:
    /** Serves a request, if there is one, and adds the preview to the first `length` samples of `wet`. */
    void render (Exchange& exchange, StereoRun& wet, int length) noexcept
    {
        auto& previewPlaying = exchange.requests.previewPlaying;

        if (exchange.requests.previewPending.take())
        {
            previewPlaying = true;
            previewPosition = 0;
        }

        if (! previewPlaying)
            return;

        const Published<juce::AudioBuffer<float>>::Pin preview (exchange.previewBuffer);
        const auto played = addSample (*preview.get(), previewPosition, 1.0f, wet, 0, length);
        previewPosition += played;

        if (played < length)
            previewPlaying = false;
    }

private:
    int previewPosition = 0;
};

} // namespace strikehold
