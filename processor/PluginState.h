#pragma once

#include "processor/library/SampleLibrary.h"

#include <juce_audio_processors/juce_audio_processors.h>

/*  What the host keeps in its project: the parameter tree as XML, with these properties on its root.

        selectedSampleFiles   the kit's paths, one to a line
        sampleLayout          only while the user's own arrangement is in force: how many of those files each
                              layer holds, as in "0,2,1"
        lastDirectory         the folder last loaded from
        selectedSampleFile    one path, from older versions; read when the list is empty, never written

    Any thread but the audio thread.
*/
namespace strikehold
{

void saveState (juce::AudioProcessorValueTreeState& apvts, const SampleLibrary& library,
                juce::MemoryBlock& destination);

/** Data that is no state changes nothing. A state none of whose files can be read leaves the kit as it is;
    if there is none, later saves carry the state's list and layout on, for the day its drive is back.
*/
void restoreState (juce::AudioProcessorValueTreeState& apvts, SampleLibrary& library, const void* data,
                   int sizeInBytes);

} // namespace strikehold
