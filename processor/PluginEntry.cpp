#include "processor/PluginProcessor.h"

/** What JUCE's VST3 wrapper calls for each instance that the host wants. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new NewProjectAudioProcessor();
}
