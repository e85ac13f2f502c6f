// JUCE combines these flags, for which MinGW has no operator.
#pragma once

#include_next <dwrite_3.h>

constexpr DWRITE_GLYPH_IMAGE_FORMATS operator| (DWRITE_GLYPH_IMAGE_FORMATS a, DWRITE_GLYPH_IMAGE_FORMATS b)
{
    return (DWRITE_GLYPH_IMAGE_FORMATS) ((unsigned int) a | (unsigned int) b);
}
