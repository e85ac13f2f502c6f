/*
 * Loads, rearranges and clears the kit, and passes each new set to the audio thread through the
 * exchange. A change builds its complete result under changeMutex, and publish() then hands over
 * the set and updates what the queries read under queryMutex. Where both mutexes are needed,
 * changeMutex is taken first; neither is recursive, so the private methods expect the caller to
 * hold changeMutex but not queryMutex. Published sets are never modified: a move works on a copy.
 */
#include "processor/library/SampleLibrary.h"

#include "processor/library/Layering.h"
#include "processor/library/SampleReader.h"

#include <numeric>

namespace strikehold
{
namespace
{

/** The layer that the layout gives each file; nothing if there is no layout, or it does not fit. */
std::vector<size_t> findLayerOfEachFile (const KitFiles& kit)
{
    const auto& layout = kit.sampleLayout;
    // Added up in 64 bits, so large counts from a saved state cannot overflow and match by
    // accident.
    const auto fits = layout.size() <= maxLayers && std::ranges::all_of (layout, [] (int count) { return count >= 0; })
                      && std::accumulate (layout.begin(), layout.end(), juce::int64 {}) == kit.selectedFiles.size();

    std::vector<size_t> layers;

    // A layout of 2, 0, 1 for three files gives 0, 0, 2. If the layout does not fit, the loop
    // never runs and the empty result tells the loader to sort the samples itself.
    for (size_t layer = 0; fits && layer < layout.size(); ++layer)
        layers.insert (layers.end(), (size_t) layout[layer], layer);

    return layers;
}

// samples[i] goes to layer layerOfSample[i], in the order given. Layers that receive nothing stay
// in place, so the others keep their numbers.
LayerSet arrangeLayers (std::vector<LoadedSample> samples, const std::vector<size_t>& layerOfSample, size_t numLayers)
{
    LayerSet set;
    set.layers.resize (numLayers);

    for (size_t i = 0; i < samples.size(); ++i)
        set.layers[layerOfSample[i]].samples.push_back (std::move (samples[i].sample));

    relevelLayers (set);
    return set;
}

// Each layout entry counts only the files that were listed, so the entries add up to the number of
// files, as findLayerOfEachFile() demands. An emptied layer is kept as a 0.
KitFiles listFiles (const LayerSet& set, bool withLayout, bool withMissingFiles)
{
    KitFiles kit;

    for (const auto& layer : set.layers)
    {
        const auto before = kit.selectedFiles.size();

        for (const auto& sample : layer.samples)
            if (withMissingFiles || sample.file.existsAsFile())
                kit.selectedFiles.add (sample.file);

        if (withLayout)
            kit.sampleLayout.push_back (kit.selectedFiles.size() - before);
    }

    return kit;
}

/** A set that is rearranged may have been loaded long ago, and its files that have vanished since are left out.
    If that is all of them, the drive is more likely unplugged than the kit deleted.
*/
KitFiles listFilesAfterMove (const LayerSet& set)
{
    const auto existing = listFiles (set, true, false);
    return existing.selectedFiles.isEmpty() ? listFiles (set, true, true) : existing;
}

LayerOutline makeOutline (const LayerSet& set)
{
    LayerOutline outline { set.getNumLayers(), set.maxVariants, {} };

    // The bitset has room for maxLayers, which both ways of building a set keep to.
    for (size_t layer = 0; layer < set.layers.size(); ++layer)
        outline.holdsSamples[layer] = ! set.layers[layer].samples.empty();

    return outline;
}

// `source` and `target` may be the same list. A `to` beyond the end appends without leaving a gap.
void moveOrSwap (std::vector<LayerSample>& source, size_t from, std::vector<LayerSample>& target, size_t to)
{
    if (to < target.size())
    {
        std::swap (source[from], target[to]);
        return;
    }

    // Taken out before the erase, which would overwrite it, and appended after it. Within one
    // layer of a, b, c, moving 0 to 5 gives b, c, a.
    auto moved = std::move (source[from]);
    source.erase (source.begin() + (std::ptrdiff_t) from);
    target.push_back (std::move (moved));
}

} // namespace

bool SampleLibrary::load (const KitFiles& kit)
{
    const std::scoped_lock lock (changeMutex);
    return loadWhileLocked (kit);
}

void SampleLibrary::restore (const KitFiles& kit, const KitText& text)
{
    const std::scoped_lock lock (changeMutex);

    // If an earlier kit is still loaded, it stays and the text is dropped, since the library is
    // not left empty.
    if (loadWhileLocked (kit) || exchange.layerSet.getPublished() != nullptr)
        return;

    const std::scoped_lock queryLock (queryMutex);
    unreachableKit = text;
}

// Reads the files again rather than resampling the loaded buffers, so the conversion always starts
// from the original audio. getKitFiles() has released queryMutex before the slow part begins.
void SampleLibrary::setSampleRate (double sampleRate)
{
    const std::scoped_lock lock (changeMutex);
    currentSampleRate = sampleRate;
    loadWhileLocked (getKitFiles());
}

// The caller holds changeMutex. Everything is read and measured before any state changes, so a
// load without a single readable file leaves the current kit in place.
bool SampleLibrary::loadWhileLocked (const KitFiles& kit)
{
    const auto layerOfFile = findLayerOfEachFile (kit);
    const auto arranged = ! layerOfFile.empty();

    std::vector<LoadedSample> samples;
    std::vector<size_t> layerOfSample;
    samples.reserve ((size_t) kit.selectedFiles.size());

    for (int i = 0; i < kit.selectedFiles.size(); ++i)
    {
        if (auto sample = readSample (kit.selectedFiles[i], currentSampleRate))
        {
            samples.push_back (LoadedSample::measure (std::move (*sample)));
            // Recorded only for files that could be read, to stay in step with `samples`. If the
            // second of three files in layers 0, 0, 1 fails, this holds 0, 1.
            layerOfSample.push_back (arranged ? layerOfFile[(size_t) i] : 0);
        }
    }

    if (samples.empty())
        return false;

    // Made from the loudest sample, and before `samples` is moved into the set.
    const auto overview = makeSampleOverview (std::ranges::max_element (samples, {}, &LoadedSample::rms)->sample);
    auto set = std::make_unique<const LayerSet> (
        arranged ? arrangeLayers (std::move (samples), layerOfSample, kit.sampleLayout.size())
                 : buildLayers (std::move (samples)));
    // Listed from the finished set, so the order is that of the layers and unreadable files are
    // gone. The layout is stored only for an arranged kit; otherwise a reload sorts again.
    auto files = listFiles (*set, arranged, true);

    // setLastDirectory() locks queryMutex itself, so this cannot move into a block that holds it.
    if (const auto folder = files.selectedFiles.getFirst().getParentDirectory(); folder.isDirectory())
        setLastDirectory (folder);

    startAfresh (overview);
    publish (std::move (set), std::move (files));
    return true;
}

void SampleLibrary::clearSamples()
{
    const std::scoped_lock lock (changeMutex);
    startAfresh ({});
    exchange.requests.previewPlaying = false;
    publish (nullptr, {});
}

// Swaps or appends within a copy of the current set, then works out all levels again, as one moved
// sample can change the loudest layer that the others are measured against.
bool SampleLibrary::moveSample (int fromLayer, int fromVariant, int toLayer, int toVariant)
{
    const std::scoped_lock lock (changeMutex);
    const auto* current = exchange.layerSet.getPublished();

    if (current == nullptr || fromVariant < 0 || toVariant < 0)
        return false;

    // Only the layers are clamped. A source variant out of range fails below, while a target
    // variant out of range means "append".
    fromLayer = std::clamp (fromLayer, 0, current->getNumLayers() - 1);
    toLayer = std::clamp (toLayer, 0, current->getNumLayers() - 1);

    if (fromVariant >= current->getNumVariants (fromLayer))
        return false;

    // Compared after clamping. It counts as success but publishes nothing, so the revision stays
    // and no voices are stopped.
    if (fromLayer == toLayer && fromVariant == toVariant)
        return true;

    // Copying the set can run out of memory. That happens before anything is published, so the old
    // kit remains.
    try
    {
        auto set = std::make_unique<LayerSet> (*current);
        moveOrSwap (set->layers[(size_t) fromLayer].samples, (size_t) fromVariant,
                    set->layers[(size_t) toLayer].samples, (size_t) toVariant);
        relevelLayers (*set);

        auto files = listFilesAfterMove (*set);
        publish (std::move (set), std::move (files));
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool SampleLibrary::previewFile (const juce::File& file)
{
    const std::scoped_lock lock (changeMutex);
    auto sample = readSample (file, currentSampleRate);

    // The request is passed along as a callback, so it is tied to the publishing of the buffer and
    // is not raised for a file that failed. Neither the kit nor the revision changes.
    if (sample)
        exchange.previewBuffer.publish (std::make_unique<const juce::AudioBuffer<float>> (std::move (sample->buffer)),
                                        [this] { exchange.requests.previewPending.raise(); });

    return sample.has_value();
}

/** What a load and a clear do before they publish, and a move does not. */
void SampleLibrary::startAfresh (const std::optional<SampleOverview>& overview)
{
    exchange.requests.roundRobinResetRequested.raise();
    // Keeps an audition that was asked for before the change from carrying over to the new kit.
    exchange.requests.auditionPending.drop();

    const std::scoped_lock lock (queryMutex);
    sampleOverview = overview;
}

void SampleLibrary::publish (std::unique_ptr<const LayerSet> set, KitFiles files)
{
    // Taken before the set is moved away. A null set, from a clear, gives an empty outline.
    const auto outline = set != nullptr ? makeOutline (*set) : LayerOutline();

    // Voices know their samples by index, and the new set may give an index to another sample.
    exchange.layerSet.publish (std::move (set), [this] { exchange.requests.stopVoicesRequested.raise(); });

    // One lock for all of these, so no query sees the new files with an old outline. Each is a
    // separate call, though, and a change may come between two of them.
    const std::scoped_lock lock (queryMutex);
    kitFiles = std::move (files);
    unreachableKit.reset();
    layerOutline = outline;
    ++revision;
}

//==============================================================================
std::optional<KitText> SampleLibrary::getUnreachableKit() const
{
    const std::scoped_lock lock (queryMutex);
    return unreachableKit;
}

KitFiles SampleLibrary::getKitFiles() const
{
    const std::scoped_lock lock (queryMutex);
    return kitFiles;
}

LayerOutline SampleLibrary::getLayerOutline() const
{
    const std::scoped_lock lock (queryMutex);
    return layerOutline;
}

juce::String SampleLibrary::getStatusText() const
{
    // Works on a copy, so queryMutex is not held while the disk is asked whether the file exists.
    const auto files = getKitFiles().selectedFiles;

    if (files.isEmpty())
        return "No sample loaded";

    if (files.size() == 1 && files.getFirst().existsAsFile())
        return files.getFirst().getFileName();

    return juce::String (files.size()) + " layers loaded";
}

// Returns how many values were written, at most the size of the overview, and 0 without a
// destination, room or an overview. A move keeps the overview of the last load.
int SampleLibrary::copySampleOverview (float* destination, int maximum) const
{
    const std::scoped_lock lock (queryMutex);

    if (destination == nullptr || maximum < 1 || ! sampleOverview)
        return 0;

    const auto count = std::min (maximum, (int) sampleOverview->size());
    std::copy_n (sampleOverview->begin(), count, destination);
    return count;
}

int SampleLibrary::getRevision() const
{
    const std::scoped_lock lock (queryMutex);
    return revision;
}

juce::File SampleLibrary::getLastDirectory() const
{
    const std::scoped_lock lock (queryMutex);
    return lastDirectory;
}

void SampleLibrary::setLastDirectory (const juce::File& folder)
{
    const std::scoped_lock lock (queryMutex);
    lastDirectory = folder;
}

} // namespace strikehold
