// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The window manager's own always-on-top call, one file per platform, chosen
// by CMake: Windows is told with SetWindowPos (native_topmost_win32.cpp), which
// builds against nothing but the Windows headers; elsewhere the toolkit has
// told the window manager already and there is nothing more to say
// (native_topmost_none.cpp).
#pragma once

namespace qelvaran {

// Puts the window (its system handle) at the top of the always-on-top band at
// x, y with outer size cx by cy, in the screen's own pixels, and shows it
// without activating it. Returns 0 when the window manager did so, else the
// platform's error number (GetLastError on Windows).
unsigned long PlaceAtTopOfBand(void* windowHandle, int x, int y, int cx, int cy);

} // namespace qelvaran
