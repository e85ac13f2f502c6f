#pragma once

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size);

/** Makes a wrong result a finding, as a crash is. */
inline void require (bool condition)
{
    if (! condition)
        std::abort();
}
