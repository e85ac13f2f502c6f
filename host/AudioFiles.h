#pragma once

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

// All of these throw a Failure.

namespace strikehold::host
{

struct Audio
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

/** Reads a file as the plug-in's loader would, at its own rate. */
Audio readAudio (const juce::File& file);

/** Starts a 32-bit float WAV, replacing any file that is there. */
std::unique_ptr<juce::AudioFormatWriter> createWavWriter (const juce::File& file, double sampleRate, int numChannels);

void writeWav (const juce::File& file, const Audio& audio);

} // namespace strikehold::host
