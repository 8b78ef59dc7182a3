// The one Win32 call of the always-on-top placement, kept apart from the
// toolkit so that it builds against nothing but the Windows headers.
#pragma once

namespace qelvaran {

// Puts the window (an HWND) at the top of the always-on-top band at x, y with
// outer size cx by cy pixels, and shows it without activating it. Whether the
// window manager did so is not looked at.
void SetWindowPosTopmost(void* windowHandle, int x, int y, int cx, int cy);

} // namespace qelvaran
