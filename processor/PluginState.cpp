/*
 * Packs the parameter tree and the kit into the host's binary state, and unpacks them again.
 * Saving works on a copy of the tree: the kit's paths, layout and folder become properties of its
 * root, and the whole goes out as XML. Restoring first reads the kit out of the decoded tree, then
 * strips what must not stay in it, and only then puts the tree in place and hands the kit to the
 * library. The kit travels both as files to load and as plain text to save again.
 */
#include "processor/PluginState.h"

#include "processor/StateXml.h"

namespace strikehold
{
namespace
{

constexpr auto fileListProperty = "selectedSampleFiles";
constexpr auto layoutProperty = "sampleLayout";
constexpr auto folderProperty = "lastDirectory";
constexpr auto singleFileProperty = "selectedSampleFile";

/** A path saved on another system need not be absolute on this one. */
juce::File toFile (const juce::String& path)
{
    // getChildFile() returns an absolute path as it is and resolves a relative one against the
    // working directory. An empty path is caught first, as it would otherwise name the working
    // directory itself.
    return path.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

juce::String filesToText (const juce::Array<juce::File>& files)
{
    juce::StringArray paths;

    for (const auto& file : files)
        paths.add (file.getFullPathName());

    return paths.joinIntoString ("\n");
}

// An empty layout gives an empty string, which saveState() takes to mean that there is none.
juce::String layoutToText (const std::vector<int>& layout)
{
    juce::StringArray counts;

    for (const auto count : layout)
        counts.add (juce::String (count));

    return counts.joinIntoString (",");
}

std::vector<int> textToLayout (const juce::String& text)
{
    constexpr int mostDigits = 9;
    std::vector<int> layout;

    for (const auto& count : juce::StringArray::fromTokens (text, ",", {}))
    {
        // Nine digits stay below the largest int, so getIntValue() cannot overflow. One bad count
        // discards the whole layout, because every later count would then refer to the wrong
        // files: "0,2,1" gives three layers, "2,,1" gives none.
        if (count.isEmpty() || count.length() > mostDigits || ! count.containsOnly ("0123456789"))
            return {};

        layout.push_back (count.getIntValue());
    }

    return layout;
}

KitText readKitText (const juce::ValueTree& tree)
{
    // The text is kept as it was read, not rebuilt from files, so that it can be saved again
    // unchanged. A single file from an older state becomes a list of one without a layout.
    if (const auto fileList = tree[fileListProperty].toString(); fileList.isNotEmpty())
        return { fileList, tree[layoutProperty].toString() };

    return { tree[singleFileProperty].toString(), {} };
}

KitText getKitTextToSave (const SampleLibrary& library)
{
    // A kit that could not be reached goes first, or saving now would replace its list with
    // whatever is loaded instead.
    if (const auto unreachable = library.getUnreachableKit())
        return *unreachable;

    const auto kit = library.getKitFiles();
    return { filesToText (kit.selectedFiles), layoutToText (kit.sampleLayout) };
}

/** Missing files stay in the list, so that the layout still lines up with it; the loader skips them. */
KitFiles readKit (const juce::ValueTree& tree)
{
    const auto fileList = tree[fileListProperty].toString();

    if (fileList.isEmpty())
        return { { toFile (tree[singleFileProperty].toString()) }, {} };

    KitFiles kit { {}, textToLayout (tree[layoutProperty].toString()) };

    for (const auto& line : juce::StringArray::fromLines (fileList))
        if (const auto path = line.trim(); path.isNotEmpty())
            kit.selectedFiles.add (toFile (path));

    return kit;
}

bool isFiniteNumber (const juce::String& text)
{
    // JUCE reads an exponent into an int, however long it is.
    constexpr int longestExponent = 8;

    // The length is tested first, so that an overlong exponent never reaches getDoubleValue(). The
    // cast matters too: "1e39" is a finite double but too large for a float, so it is refused.
    // Empty text reads as 0 and passes.
    return text.fromFirstOccurrenceOf ("e", false, true).length() <= longestExponent
           && std::isfinite ((float) text.getDoubleValue());
}

/** A parameter whose entry has no value takes its default. */
void removeNonFiniteValues (juce::ValueTree& tree)
{
    // Each entry is a handle to the shared node, so removing the property here changes the tree
    // itself.
    for (auto entry : tree)
        if (! isFiniteNumber (entry["value"].toString()))
            entry.removeProperty ("value", nullptr);
}

} // namespace

void saveState (juce::AudioProcessorValueTreeState& apvts, const SampleLibrary& library, juce::MemoryBlock& destination)
{
    const auto kit = getKitTextToSave (library);
    auto tree = apvts.copyState();

    tree.setProperty (fileListProperty, kit.fileList, nullptr);
    tree.setProperty (folderProperty, library.getLastDirectory().getFullPathName(), nullptr);

    // An absent layout is not written at all. The copied tree brings no old one along, since
    // restoreState() strips it before the tree goes live.
    if (kit.layout.isNotEmpty())
        tree.setProperty (layoutProperty, kit.layout, nullptr);

    if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, destination);
}

void restoreState (juce::AudioProcessorValueTreeState& apvts, SampleLibrary& library, const void* data, int sizeInBytes)
{
    auto tree = readStateTree (data, sizeInBytes);

    if (! tree.isValid())
        return;

    // Both reads need the layout and the single file, so they must come before the removals below.
    const auto kit = readKit (tree);
    const auto kitText = readKitText (tree);
    const auto folder = tree[folderProperty].toString();

    // Left in the live tree, these would outlast the kit they describe and travel on into every later save.
    tree.removeProperty (singleFileProperty, nullptr);
    tree.removeProperty (layoutProperty, nullptr);

    removeNonFiniteValues (tree);
    apvts.replaceState (tree);

    if (folder.isNotEmpty())
        library.setLastDirectory (toFile (folder));

    // If none of the files can be read, the text is what getKitTextToSave() later gets back from
    // the library.
    library.restore (kit, kitText);
}

} // namespace strikehold
