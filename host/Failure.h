#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace strikehold::host
{

/** What went wrong, as one line for the user. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};

} // namespace strikehold::host
