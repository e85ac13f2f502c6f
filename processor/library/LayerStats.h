#pragma once

#include "processor/exchange/Limits.h"

#include <bitset>

namespace strikehold
{

/** Both 0 when nothing is loaded. */
struct LayerStats
{
    int nonEmptyLayers = 0, maxVariants = 0;
};

/** The shape of the kit, without its audio. Unlike LayerStats it counts the layers that a move has emptied. */
struct LayerOutline
{
    bool operator== (const LayerOutline&) const = default;

    LayerStats getStats() const noexcept { return { (int) holdsSamples.count(), maxVariants }; }

    int numLayers = 0, maxVariants = 0;
    std::bitset<maxLayers> holdsSamples;
};

} // namespace strikehold
