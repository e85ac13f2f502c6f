/*
 * Checks an AIFF or AIFC file and writes a new AIFC header around its audio, with sizes worked out
 * from the audio found. Only the format fields and the audio are carried over; other chunks are
 * dropped.
 */
#include "processor/library/vetting/Framing.h"

namespace strikehold::vetting
{

std::optional<VettedFile> vetAiff (Bytes file)
{
    const auto type = slice (file, 8, 4);

    if (! file.starts_with ("FORM") || (type != "AIFF" && type != "AIFC"))
        return {};

    const auto common = findChunk (file, "COMM", Endian::big);
    const auto sound = findChunk (file, "SSND", Endian::big);

    if (! common || ! sound || common->size() < 18)
        return {};

    const auto channels = readNumber (*common, 0, 2, Endian::big);
    const auto bits = readNumber (*common, 6, 2, Endian::big);
    const auto rate = slice (*common, 8, 10);
    // The shorter COMM chunk of plain AIFF names no encoding, which AIFC calls "NONE".
    const auto encoding = common->size() >= 22 ? slice (*common, 18, 4) : "NONE";
    const auto frameSize = getFrameSize (channels, bits, encoding == "fl32" || encoding == "FL32");

    if (! frameSize)
        return {};

    const auto claimedFrames = readNumber (*common, 2, 4, Endian::big);
    // The audio begins after two 4-byte fields, plus the offset that the first of them holds.
    const auto audio = slice (*sound, 8 + readNumber (*sound, 0, 4, Endian::big), claimedFrames * *frameSize);

    Writer aiff (Endian::big);
    // The 50 is 4 for "AIFC", 30 for COMM with its chunk header, and 16 for what precedes the
    // audio in SSND.
    aiff.bytes ("FORM").number (50 + audio.size(), 4).bytes ("AIFC");
    aiff.bytes ("COMM").number (22, 4).number (channels, 2).number (audio.size() / *frameSize, 4).number (bits, 2);
    aiff.bytes (rate).bytes (encoding);
    return aiff.bytes ("SSND").number (8 + audio.size(), 4).number (0, 8).finishWith (audio);
}

} // namespace strikehold::vetting
