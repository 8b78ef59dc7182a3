// Keeping Qelvaran's windows above other applications.
//
// Every window puts itself at the top of the window manager's always-on-top
// band while it loads, and becomes visible there without being activated.
// One routine serves all four windows. Each platform has its own file.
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

} // namespace qelvaran
