#pragma once

#include "processor/exchange/LayerSet.h"

#include <array>

namespace strikehold
{

/** The start of a sample as signed peaks, -1..1: enough to see which way its first swing goes. */
using SampleOverview = std::array<float, 256>;

SampleOverview makeSampleOverview (const LayerSample& sample) noexcept;

} // namespace strikehold
