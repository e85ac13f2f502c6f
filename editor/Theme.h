/*
 * Gives painting code its colours and fonts as named constants, with one nested namespace for each
 * part of the window. A colour is written as 0xAARRGGBB, so its first byte is the opacity: 0xFF is
 * solid and 0x80 is about half. The base numbers at the top feed several groups, but the
 * translucent tints spell out their digits again. A change to `gold` or `ice` therefore has to be
 * repeated in values such as 0x55D5BF7A or 0xA686C1D9.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every colour and font of the window, by its role. */
namespace strikehold::theme
{

using juce::Colour;

// Numbers, not Colours: on Windows one inline variable may be initialised before another that it copies.
constexpr juce::uint32 gold = 0xFFD5BF7A, cream = 0xFFF6F1E2, ice = 0xFF86C1D9;

inline juce::Font plainFont (float height)
{
    // No typeface is named, so the font uses JUCE's default one. The options turn into a
    // juce::Font on return.
    return juce::FontOptions (height, juce::Font::plain);
}

inline juce::Font boldFont (float height)
{
    return juce::FontOptions (height, juce::Font::bold);
}

namespace window
{
inline const Colour background { 0xFF000000 }, sampleLabel { 0xFFDFDFDF };
}

namespace overlay
{
inline const Colour fill { 0xFFF2E8D1 }, outline { gold };
}

namespace knob
{
// Both tracks have alpha 0x55, which is 85 of 255 or one third, so what lies beneath shows
// through.
inline const Colour track { 0x55D5BF7A }, selectedTrack { 0x55653A3A };
inline const Colour value { gold }, selectedValue { 0xFF7F3F3F }, selectedText { 0xFFFFFFFF };
// The outline has alpha 0: anything drawn in it leaves no mark until its first byte is raised.
inline const Colour outline { 0x00FFFFFF }, thumb { 0x992A2D34 };
inline const Colour caption { 0xFFC9C9C9 }, marker { 0xFFBDAB6E }, markerGlow { 0x99BDAB6E };
constexpr float readoutFontHeight = 10.0f;
} // namespace knob

namespace button
{
inline const Colour ink { gold };
constexpr float fontHeight = 10.0f, smallFontHeight = 8.0f;
} // namespace button

namespace strip
{
inline const Colour backing { 0x1A000000 }, cellBacking { 0x18000000 }, frame { 0xFF2B4F63 }, accent { 0xFF4D8EB0 };
// The caption and the bar are `ice` at 80 and 65 per cent: 0xCC is 204 of 255, and 0xA6 is 166.
inline const Colour text { ice }, caption { 0xCC86C1D9 }, bar { 0xA686C1D9 }, textOnBar { 0xFF03111A };
inline const Colour centreLine { 0x4086C1D9 }, traceGlow { 0x4C86C1D9 }, trace { 0xF286C1D9 };
constexpr float captionFontHeight = 8.0f, choiceFontHeight = 12.0f;
} // namespace strip

namespace grid
{
inline const Colour cellBase { 0xFF06080C }, emptyOutline { 0xFF1E222A };
inline const Colour soft { gold }, loud { 0xFF8F2F2F }, flashTint { 0xFFFFFFFF };
// 0xF2 is 242 of 255, about 95 per cent.
inline const Colour dropOutline { 0xF2D5BF7A }, clearOutline { 0xF2DD4A4A };
inline const Colour dragSource { 0xF286C1D9 }, dragTarget { 0xF2D5BF7A };
} // namespace grid

namespace curve
{
inline const Colour backing { 0x22000000 }, frame { 0xFF1F2630 }, glow { 0x7386C1D9 }, line { 0xF286C1D9 };
}

namespace scope
{
inline const Colour background { 0xFF0F1721 }, fullScaleLine { 0x808A9098 }, centreLine { 0x354F5B69 };
inline const Colour caption { 0xFF8A9098 }, sensitivity { 0xFFD69A39 }, thresholdLine { 0x80D5BF7A };
inline const Colour trace { 0xEE58A7E5 }, retrigger { 0xFFFF4F4F }, hitMarker { 0xFFD69A39 };
inline const Colour rawPeaks { 0xFF86D999 }, levelledPeaks { 0xFFD98686 }, edge { 0x80000000 };
constexpr float captionFontHeight = 8.0f;
} // namespace scope

namespace meter
{
inline const Colour off { 0xFF0D1623 }, on { gold }, peakMark { 0xFFF0D890 }, caption { 0xF2D7D7D7 };
constexpr float captionFontHeight = 9.0f;
} // namespace meter

namespace about
{
inline const Colour version { cream }, description { gold };
constexpr float fontHeight = 12.0f;
} // namespace about

namespace browser
{
inline const Colour text { cream }, folderText { 0xFFD8E3ED }, selection { 0x3AE4F2FF }, selectedText { 0xFF1B1F23 };
inline const Colour listBackground { 0x22000000 }, listOutline { 0x66D5BF7A };
inline const Colour scrollThumb { 0xFFD9C186 }, scrollBackground { 0x22000000 }, scrollTrack { 0x33D9C186 };
constexpr float titleFontHeight = 11.0f, pathFontHeight = 9.0f, binFontHeight = 10.0f, rowFontHeight = 10.0f;
} // namespace browser

} // namespace strikehold::theme
