// Keeping Qelvaran's windows above other applications.
//
// Every window puts itself at the top of the window manager's always-on-top
// band while it loads, and becomes visible there without being activated.
// One routine serves all four windows; the window manager's own call, where a
// platform has one, is the only part that differs (topmost_native.h).
#pragma once

#include <cstdint>

namespace qelvaran {

class Form;

// The window's current Left, Top, Width and Height in pixels, each rounded
// half to even, as the window manager is given them.
struct PixelPlacement {
    std::int32_t x, y, cx, cy;
};
PixelPlacement TopmostPlacement(const Form& window);

// Puts the window at the top of the always-on-top band and shows it without
// activating it or moving the keyboard focus. Called only from the window's
// own load handler. Failure changes nothing and is not reported.
void ShowTopmost(Form& window);

// The same, with the window manager's call given: (handle, x, y, cx, cy) in
// pixels. ShowTopmost(window) passes the platform's own.
using NativeTopmostCall = void (*)(void* windowHandle, int x, int y, int cx, int cy);
void ShowTopmost(Form& window, NativeTopmostCall placeAtTopOfBand);

} // namespace qelvaran
