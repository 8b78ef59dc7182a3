// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/platform/native_topmost.h"

#include <windows.h>

namespace qelvaran {

unsigned long PlaceAtTopOfBand(void* windowHandle, int x, int y, int cx, int cy)
{
    const auto window = static_cast<HWND>(windowHandle);
    // Every window of the program is one of its main windows, framed or not:
    // on the taskbar, and a window the window manager handles (a frameless
    // window without this mark is left unmanaged where Windows programs run
    // under another window manager, and so outside its always-on-top band).
    const LONG_PTR extendedStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(extendedStyle & WS_EX_APPWINDOW))
        SetWindowLongPtrW(window, GWL_EXSTYLE, extendedStyle | WS_EX_APPWINDOW);
    if (!SetWindowPos(window, HWND_TOPMOST, x, y, cx, cy, SWP_SHOWWINDOW | SWP_NOACTIVATE))
        return GetLastError();
    return 0;
}

} // namespace qelvaran
