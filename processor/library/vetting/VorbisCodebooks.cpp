#include "processor/library/vetting/VorbisCodebooks.h"

#include "processor/library/vetting/Framing.h"

#include <bit>

namespace strikehold::vetting
{
namespace
{

using Number = std::uint64_t;

constexpr Number codebookMarker = 0x564342;
constexpr Number longestCodeword = 32;

// A few bytes can describe a codebook of any size. libvorbis puts 12 bytes for each entry on the stack, of which
// a Windows thread has 1 MB, and a float for each dimension of each entry on the heap. Its own encoder's largest
// codebook has 6561 entries of 8 dimensions.
constexpr Number mostEntriesInCodebook = 1 << 14, mostValuesInStream = 1 << 21;

/** Lowest bit first; zeros past the end. */
struct BitReader
{
    Number read (Number count) noexcept
    {
        const auto value = readNumber (slice (bytes, position / 8), 0, 5) >> position % 8;
        position += count;
        return value & ((Number { 1 } << count) - 1);
    }

    bool isExhausted() const noexcept { return position / 8 >= bytes.size(); }

    Bytes bytes;
    Number position = 0;
};

/** A Huffman tree is whole when its codewords, each taking 2^-length of it, take it all. */
struct Tree
{
    static constexpr auto whole = Number { 1 } << longestCodeword;

    void add (Number count, Number length) noexcept
    {
        codewords += count;
        taken += count * (whole >> length);
    }

    bool isSound() const noexcept { return codewords == 0 || taken == (codewords == 1 ? whole / 2 : whole); }

    Number codewords = 0, taken = 0;
};

bool readCodewordLengths (BitReader& bits, Number entries) noexcept
{
    Tree tree;

    if (const auto ordered = bits.read (1) == 1; ordered)
    {
        for (auto length = bits.read (5) + 1; tree.codewords < entries && length <= longestCodeword; ++length)
            tree.add (bits.read ((Number) std::bit_width (entries - tree.codewords)), length);

        return tree.codewords == entries && tree.isSound();
    }

    const auto sparse = bits.read (1) == 1;

    for (Number entry = 0; entry < entries && ! bits.isExhausted(); ++entry)
        if (! sparse || bits.read (1) == 1)
            tree.add (1, bits.read (5) + 1);

    return tree.isSound();
}

void skipValueTable (BitReader& bits, Number entries, Number dimensions) noexcept
{
    const auto type = bits.read (4);

    if (type == 0)
        return;

    bits.position += 64;
    const auto bitsPerValue = bits.read (4) + 1;
    bits.position += 1;

    // A table of type 1 is a lattice, and holds only the values along one of its edges.
    const auto edge = (Number) std::pow ((double) entries + 0.5, 1.0 / (double) dimensions);
    bits.position += bitsPerValue * (type == 1 ? edge : entries * dimensions);
}

/** Adds the size of the codebook to `values`. */
bool readCodebook (BitReader& bits, Number& values) noexcept
{
    const auto marker = bits.read (24), dimensions = bits.read (16), entries = bits.read (24);
    values += entries * dimensions;

    if (entries > mostEntriesInCodebook || values > mostValuesInStream)
        return false;

    if (marker != codebookMarker || dimensions == 0 || ! readCodewordLengths (bits, entries))
        return false;

    skipValueTable (bits, entries, dimensions);
    return true;
}

} // namespace

bool hasSoundCodebooks (Bytes packets) noexcept
{
    constexpr Bytes setupMarker = "\5vorbis";
    const auto start = packets.find (setupMarker);

    if (start == Bytes::npos || start != packets.rfind (setupMarker))
        return false;

    BitReader bits { slice (packets, start + setupMarker.size()) };
    Number values = 0;

    for (auto remaining = bits.read (8) + 1; remaining > 0; --remaining)
        if (! readCodebook (bits, values))
            return false;

    return true;
}

} // namespace strikehold::vetting
