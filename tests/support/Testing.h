#pragma once

#include "tests/support/Rig.h"

#include <gmock/gmock.h>

// What every test file starts from.

namespace strikehold::test
{

using testing::Each, testing::ElementsAre, testing::ElementsAreArray, testing::FloatNear, testing::IsEmpty,
    testing::SizeIs;

namespace id = ParameterIds;

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

/** With a blank, and letters that no single code page has. */
inline const juce::String foreignName = juce::String::fromUTF8 ("Малый барабан 太鼓");

/** One member of each item. */
template <typename Items, typename Member>
auto pluck (const Items& items, Member member)
{
    std::vector<std::decay_t<std::invoke_result_t<Member, decltype (*std::begin (items))>>> values;

    for (const auto& item : items)
        values.push_back (std::invoke (member, item));

    return values;
}

/** JUCE's arrays are not containers enough for matchers. */
template <typename Array>
auto items (const Array& array)
{
    return pluck (array, std::identity());
}

inline std::vector<juce::String> namesOf (const juce::Array<juce::File>& files)
{
    return pluck (files, &juce::File::getFileNameWithoutExtension);
}

/** Plays strokes of these peaks, `spacing` samples apart, on a processor that has a probe kit loaded. */
inline std::vector<PlayedHit> playPeaks (Rig& rig, const std::vector<float>& peaks, int spacing = 12000)
{
    std::vector<Stroke> list;

    for (const auto peak : peaks)
        list.push_back ({ 2000 + spacing * (int) list.size(), peak });

    return readProbeHits (rig.play (strokes (list, spacing * (int) list.size())));
}

} // namespace strikehold::test
