#pragma once

#include "processor/library/vetting/Vetting.h"

namespace strikehold::vetting
{

constexpr size_t oggChecksumOffset = 22;

/** The CRC of an Ogg page, with the page's own checksum field taken as 0. */
inline std::uint32_t computeOggChecksum (Bytes page) noexcept
{
    std::uint32_t sum = 0;

    for (size_t i = 0; i < page.size(); ++i)
    {
        if (i < oggChecksumOffset || i >= oggChecksumOffset + 4)
            sum ^= (std::uint32_t) (std::uint8_t) page[i] << 24;

        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ (sum >> 31) * 0x04c11db7u;
    }

    return sum;
}

} // namespace strikehold::vetting
