#pragma once

#include "processor/library/vetting/Vetting.h"

namespace strikehold::vetting
{

/** Whether libvorbis can build every codebook of a stream; `packets` are the stream's packets end to end.
    Given a malformed one, it reports an error once, and divides by zero when JUCE asks again. Given a huge one,
    it overruns the stack.
*/
bool hasSoundCodebooks (Bytes packets) noexcept;

} // namespace strikehold::vetting
