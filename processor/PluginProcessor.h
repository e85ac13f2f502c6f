#pragma once

#include "processor/Parameters.h"
#include "processor/engine/Engine.h"
#include "processor/library/SampleLibrary.h"

/** The plug-in as the host and the window see it. It only wires the parameters, the library and the engine together.

    Apart from the two process calls, everything here is for any thread but the audio thread.
*/
class NewProjectAudioProcessor final : public juce::AudioProcessor
{
public:
    using LayerSet = strikehold::LayerSet;
    using Layer = strikehold::Layer;
    using LayerSample = strikehold::LayerSample;
    using LayerStats = strikehold::LayerStats;
    using ScopeFrame = strikehold::ScopeFrame;

    NewProjectAudioProcessor();

    //==============================================================================
    const juce::String getName() const override { return "Velmora Strikehold"; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    using AudioProcessor::processBlock, AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    /** Defined beside the editor, so that nothing in processor/ depends on it. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    // The kit: see SampleLibrary.
    bool loadSampleFiles (const juce::Array<juce::File>& files) { return library.load ({ files, {} }); }
    bool loadSampleFile (const juce::File& file) { return loadSampleFiles ({ file }); }
    bool previewFile (const juce::File& file) { return library.previewFile (file); }
    void clearSamples() { library.clearSamples(); }

    bool moveSample (int fromLayer, int fromVariant, int toLayer, int toVariant)
    {
        return library.moveSample (fromLayer, fromVariant, toLayer, toVariant);
    }

    LayerStats getLayerStats() const { return getLayerOutline().getStats(); }
    strikehold::LayerOutline getLayerOutline() const { return library.getLayerOutline(); }
    int getKitRevision() const { return library.getRevision(); }
    juce::String getStatusText() const { return library.getStatusText(); }
    juce::Array<juce::File> getSelectedFiles() const { return library.getKitFiles().selectedFiles; }
    int copySampleOverview (float* destination, int maximum) const
    {
        return library.copySampleOverview (destination, maximum);
    }

    juce::File getLastDirectory() const { return library.getLastDirectory(); }
    void setLastDirectory (const juce::File& folder) { library.setLastDirectory (folder); }

    //==============================================================================
    /** Has the audio thread play one sample of the kit at full level. */
    void requestAudition (int layer, int variant) noexcept { exchange.requests.requestAudition (layer, variant); }

    /** See ScopeRing. One reader at a time. */
    int popScopeFrames (ScopeFrame* destination, int maximum) noexcept;

    /** The last block's peaks, 0..1.5. */
    void getMeterLevels (float& input, float& output) const noexcept;

    strikehold::ParameterValues getParameterValues() const noexcept { return parameters.read(); }

    /** Like getSampleRate(), which is not safe while the host prepares on another thread. */
    double getCurrentSampleRate() const noexcept { return currentSampleRate; }

    juce::AudioProcessorValueTreeState apvts;

private:
    void process (juce::AudioBuffer<float>& buffer, const strikehold::ParameterValues& values) noexcept;
    strikehold::Transport getTransport() const noexcept;

    const strikehold::ParameterReader parameters { apvts };
    strikehold::Exchange exchange;
    strikehold::SampleLibrary library { exchange };
    strikehold::Engine engine { exchange };
    std::atomic<double> currentSampleRate { strikehold::defaultSampleRate };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewProjectAudioProcessor)
};
