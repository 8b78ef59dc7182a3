// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Keeping Qelvaran's windows above other applications.
//
// Every window is put at the top of the window manager's always-on-top band
// while it loads, before its own load work, and becomes visible there without
// being activated (the shell's Show activates it afterwards).
// One routine serves all four windows; the window manager's own call, where a
// platform has one, is the only part that differs (shell/platform/native_topmost.h).
#pragma once

#include <cstdint>

namespace qelvaran {

class Form;

// The window's current Left, Top, Width and Height in the pixels of the
// device, each rounded half to even, as the window manager is given them.
//
// The window manager counts in the screen's own pixels. The toolkit's pixels
// are device-independent: on a screen scaled to 150 % one of them is 1.5 of
// the screen's, and the toolkit scales each screen about its top-left corner,
// which stands at the same place in both counts. So a size is multiplied by
// the ratio of the window's screen, and a position is that screen's corner
// plus the distance from it multiplied by the ratio; on a second monitor the
// position is not simply the ratio times the toolkit's.
struct PixelPlacement {
    std::int32_t x, y, cx, cy;
};
PixelPlacement TopmostPlacement(const Form& window);

// Puts the window at the top of the always-on-top band and shows it without
// activating it or moving the keyboard focus. Called only while the window
// loads (through PlaceOnTopKeepingGeometry). Should the window manager refuse,
// the window goes on as the toolkit has placed it, and the refusal is said on
// the logging category qelvaran.topmost.
void ShowTopmost(Form& window);

// Every load starts here, run by the shell (window_lifetime.h) before the
// window's load handler: record Left, Top, Height and Width, put the
// window at the top of the always-on-top band (ShowTopmost, which shows it
// without activating it), then write Width, Height, Left and Top back, so the
// window stands exactly where it was designed.
void PlaceOnTopKeepingGeometry(Form& window);

// The same, with the window manager's call given: (handle, x, y, cx, cy) in
// the device's pixels, returning 0 or the platform's error number.
// ShowTopmost(window) passes the platform's own.
using NativeTopmostCall = unsigned long (*)(void* windowHandle, int x, int y, int cx, int cy);
void ShowTopmost(Form& window, NativeTopmostCall placeAtTopOfBand);

} // namespace qelvaran
