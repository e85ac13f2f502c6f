#include "host/Display.h"

#ifdef __linux__
#include <X11/Xlib.h>
#include <initializer_list>
#endif

bool strikehold::host::prepareDisplay()
{
#ifdef __linux__
    // Stays open, because an X server forgets its atoms when the last client leaves.
    static auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    // JUCE expects a window manager to have made these, and dies of BadAtom where there is none.
    for (const auto* atom :
         { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE" })
        XInternAtom (display, atom, False);
#endif

    return true;
}
