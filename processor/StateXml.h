#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace strikehold
{

/** Reads what juce::AudioProcessor::copyXmlToBinary wrote; gives an invalid tree for anything else.

    A state comes out of somebody's project file, and JUCE's XML reader trusts its input: it recurses once for
    each level of nesting, expands entities without limit, and reads past the end of a broken one.
    Such text is refused before it gets there.
*/
juce::ValueTree readStateTree (const void* data, int sizeInBytes);

} // namespace strikehold
