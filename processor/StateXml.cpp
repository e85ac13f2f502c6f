#include "processor/StateXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <bit>
#include <string_view>

namespace strikehold
{
namespace
{

constexpr int headerSize = 8; // a magic number, then the length of the text

// A state has 16 tags, however many files it lists. Nesting cannot go deeper than there are tags.
constexpr int mostTags = 500;

/** JUCE's own test takes any byte for a continuation byte; its readers then disagree on where the text ends. */
bool isValidUtf8 (std::string_view text)
{
    int continuationsDue = 0;

    for (const auto character : text)
    {
        const auto leadingOnes = std::countl_one ((unsigned char) character);

        if ((leadingOnes == 1) != (continuationsDue > 0))
            return false;

        continuationsDue = leadingOnes > 1 ? leadingOnes - 1 : continuationsDue - leadingOnes;
    }

    return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size());
}

/** A document type brings entities, and JUCE never gets past text that follows a processing instruction. */
bool hasDeclarationsBeyondTheHeader (std::string_view text)
{
    return text.find ("<!DOCTYPE") != text.npos || text.find ("<?", text.find ('<') + 1) != text.npos;
}

bool allEntitiesAreClosed (std::string_view text)
{
    constexpr size_t longestEntity = 10;
    const auto isNameCharacter = [] (char c) { return c == '#' || std::isalnum ((unsigned char) c) != 0; };

    for (auto start = text.find ('&'); start != text.npos; start = text.find ('&', start + 1))
    {
        const auto rest = text.substr (start + 1, longestEntity);
        const auto end = std::ranges::find_if_not (rest, isNameCharacter);

        if (end == rest.end() || *end != ';')
            return false;
    }

    return true;
}

bool isSafeToParse (const char* data, int sizeInBytes)
{
    const auto claimedLength = juce::ByteOrder::littleEndianInt (data + 4);
    auto text = std::string_view (data, (size_t) sizeInBytes).substr (headerSize, claimedLength);
    text = text.substr (0, text.find ('\0'));

    return isValidUtf8 (text) && std::ranges::count (text, '<') <= mostTags && ! hasDeclarationsBeyondTheHeader (text)
           && allEntitiesAreClosed (text);
}

/** A binary property begins with its size, which JUCE allocates as claimed. */
bool isForgedBinary (const juce::String& name, const juce::String& value)
{
    const auto size = value.upToFirstOccurrenceOf (".", false, false).getLargeIntValue();
    return name.startsWith ("base64:") && (name == "base64:" || size < 0 || size > value.length());
}

void removeWhatNoTreeCanHold (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (int i = element.getNumAttributes(); --i >= 0;)
        if (const auto name = element.getAttributeName (i); isForgedBinary (name, element.getAttributeValue (i)))
            element.removeAttribute (name);

    for (auto* child : element.getChildIterator())
        removeWhatNoTreeCanHold (*child);
}

} // namespace

juce::ValueTree readStateTree (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize || ! isSafeToParse (static_cast<const char*> (data), sizeInBytes))
        return {};

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr)
        return {};

    removeWhatNoTreeCanHold (*xml);
    return juce::ValueTree::fromXml (*xml);
}

} // namespace strikehold
