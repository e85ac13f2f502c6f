#pragma once

#include <juce_core/juce_core.h>

namespace strikehold::test
{

/** Under Wine, the build's own paths lack a drive. */
inline juce::File builtFile (const char* path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path));
}

inline juce::File getBundle()
{
    return builtFile (STRIKEHOLD_BUNDLE);
}

/** The command that runs the built plug-in in the built host. */
inline juce::StringArray makeHostCommand (const juce::File& result, const juce::StringArray& arguments)
{
    juce::StringArray command { builtFile (STRIKEHOLD_HOST).getFullPathName(),
                                "--plugin=" + getBundle().getFullPathName(), "--result=" + result.getFullPathName() };
    command.addArray (arguments);
    return command;
}

} // namespace strikehold::test
