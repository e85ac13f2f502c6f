/*
 * Finds numbers in file names by searching for a marker and reading the digits behind it. Velocity
 * and round-robin numbers share one search and differ in their markers, which are tried in order,
 * and in what a missing number becomes.
 */
#include "processor/library/SampleNames.h"

#include <charconv>

namespace strikehold
{

int parseNumberedToken (const juce::String& name, const juce::StringArray& tokens)
{
    const auto text = name.toLowerCase().toStdString();

    for (const auto& token : tokens)
    {
        const auto wanted = token.toLowerCase().toStdString();
        // Only a token's first occurrence counts, but its digits may stand further on: "vel_03"
        // gives 3. An empty token would match anywhere, so it is skipped.
        const auto found = wanted.empty() ? text.npos : text.find (wanted);
        const auto digits = found == text.npos ? text.npos : text.find_first_of ("0123456789", found + wanted.size());

        if (digits == text.npos)
            continue;

        auto number = std::numeric_limits<int>::max(); // left as it is when the digits do not fit
        std::from_chars (text.data() + digits, text.data() + text.size(), number);
        return number;
    }

    return -1;
}

int getVelocityNumber (const juce::File& file)
{
    return parseNumberedToken (file.getFileNameWithoutExtension(), { "vel", "_v", "-v", " v" });
}

int getRoundRobinNumber (const juce::File& file)
{
    // Turns the -1 for "none" into 0, so unnumbered samples sort before number 1.
    return std::max (parseNumberedToken (file.getFileNameWithoutExtension(), { "rr", "_r", "-r", " r" }), 0);
}

} // namespace strikehold
