#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace strikehold
{

/** One edit of a parameter as the host records it. It ends when this object does, also if the window closes. */
class ChangeGesture
{
public:
    explicit ChangeGesture (juce::RangedAudioParameter& parameterToChange) : parameter (parameterToChange)
    {
        parameter.beginChangeGesture();
    }

    ~ChangeGesture() { parameter.endChangeGesture(); }

    void setNormalised (float value) { parameter.setValueNotifyingHost (value); }
    void setPlain (float value) { setNormalised (parameter.getNormalisableRange().convertTo0to1 (value)); }

private:
    juce::RangedAudioParameter& parameter;

    JUCE_DECLARE_NON_COPYABLE (ChangeGesture)
};

} // namespace strikehold
