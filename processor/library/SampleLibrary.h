#pragma once

#include "processor/exchange/Exchange.h"
#include "processor/library/LayerStats.h"
#include "processor/library/SampleOverview.h"

#include <mutex>

namespace strikehold
{

/** All it takes to load a kit again. */
struct KitFiles
{
    /** Layer by layer from the softest, each layer in variant order. */
    juce::Array<juce::File> selectedFiles;

    /** How many of those files each layer holds, if the user has arranged them; empty if the loader sorts them. */
    std::vector<int> sampleLayout;
};

/** A kit in the words of a saved state, whose paths may be those of another system. */
struct KitText
{
    juce::String fileList, layout;
};

/** Owns the loaded kit and publishes it to the audio thread.

    Any thread but the audio thread may call anything here. Changes run one at a time; queries do not wait for them.
    A change that fails returns false and leaves everything as it was.
*/
class SampleLibrary
{
public:
    explicit SampleLibrary (Exchange& exchangeToUse) : exchange (exchangeToUse) {}

    /** Loads those of the files that can be read. A layout that does not fit them is ignored. */
    bool load (const KitFiles& kit);

    /** Loads a saved kit. If that leaves the library without any, `text` is kept for getUnreachableKit(). */
    void restore (const KitFiles& kit, const KitText& text);

    /** Loads the kit again at this rate. */
    void setSampleRate (double sampleRate);

    void clearSamples();

    /** Swaps two samples, or appends the first to `toLayer` if that has no such variant. Layers are clamped. */
    bool moveSample (int fromLayer, int fromVariant, int toLayer, int toVariant);

    /** Has the audio thread play a file once, leaving the kit alone. */
    bool previewFile (const juce::File& file);

    /** The kit that the last restore could not load, until another is loaded or the user clears. */
    std::optional<KitText> getUnreachableKit() const;

    KitFiles getKitFiles() const;
    LayerOutline getLayerOutline() const;
    juce::String getStatusText() const;
    int copySampleOverview (float* destination, int maximum) const;

    /** Changes whenever the kit does. */
    int getRevision() const;

    juce::File getLastDirectory() const;
    void setLastDirectory (const juce::File& folder);

private:
    bool loadWhileLocked (const KitFiles& kit);
    void startAfresh (const std::optional<SampleOverview>& overview);
    void publish (std::unique_ptr<const LayerSet> set, KitFiles files);

    Exchange& exchange;

    std::mutex changeMutex; // held for a whole change; guards the rate and the writer's side of the exchange
    double currentSampleRate = defaultSampleRate;

    mutable std::mutex queryMutex; // held for a moment; guards what follows
    KitFiles kitFiles;
    std::optional<KitText> unreachableKit;
    LayerOutline layerOutline;
    std::optional<SampleOverview> sampleOverview;
    juce::File lastDirectory;
    int revision = 0;
};

} // namespace strikehold
