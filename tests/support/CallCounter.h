#pragma once

#include <cstddef>
#include <functional>

namespace strikehold::test
{

/** What one thread asked of the C library. JUCE's buffers bypass operator new, so it is counted there. */
struct Calls
{
    int allocations = 0, frees = 0, locks = 0;
    size_t largestAllocation = 0;
};

/** Counts the calls that `work` makes on this thread. Allocations above `mostBytes` fail meanwhile. */
Calls countCalls (const std::function<void()>& work, size_t mostBytes = ~size_t());

} // namespace strikehold::test
