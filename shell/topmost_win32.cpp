/*
 * Places a window at the top of the Windows always-on-top band at the given device-pixel position
 * and size, shown without being activated.
 */
#include "topmost_native.h"

#include <windows.h>

namespace qelvaran {

void PlaceAtTopOfBand(void* windowHandle, int x, int y, int cx, int cy)
{
    // SetWindowPos's result is not checked, so a refusal by the window manager goes unreported
    // here.
    SetWindowPos(static_cast<HWND>(windowHandle), HWND_TOPMOST, x, y, cx, cy,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

} // namespace qelvaran
