// JUCE spells this header with a capital, which matters on Linux.
#pragma once

#include <dbghelp.h>
