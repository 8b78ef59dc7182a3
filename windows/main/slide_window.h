// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The exit picture's slide: the main window leaves the screen to the right,
// then downwards, and is unloaded.
#pragma once

#include <cstdint>

namespace qelvaran {

class Form;

// How far the window moves at each step of the slide, in twips: a signed
// 16-bit count, used as given. A step that is not positive does nothing.
struct SlideStep {
    std::int16_t twips;
};

// The exit picture's step: 650 twips, about 43 pixels at 96 dots per inch.
inline constexpr SlideStep ExitSlideStep{650};

// Slides the window right until its right edge meets the screen's, then down
// until its top lies one window height below the screen, and unloads it. The
// screen is the monitor the window stood on when the slide began.
// Pending events are handled before every step, so the windows stay live while
// it slides; it returns early if the window is unloaded meanwhile.
void SlideWindow(Form& window, SlideStep step);

} // namespace qelvaran
