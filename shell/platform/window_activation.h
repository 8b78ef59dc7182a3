// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Making the window the user has just opened the active one, as a desktop
// program's newly opened window is, while the window manager keeps the last
// word: the request says which action of the user it answers, and a window
// manager that prevents focus stealing may refuse it (it then marks the
// window as wanting attention instead).
//
// X11 has a file of its own (window_activation_x11.cpp): the launcher's
// startup notification carries the time of the user's launch, which answers
// for the first window. Elsewhere the toolkit's request serves as it is
// (window_activation_none.cpp): on Windows it asks for the foreground, which
// Windows grants by its own rules (to the process the user started or is
// working in). CMake chooses.
#pragma once

class QWidget;

namespace qelvaran {

// Keeps what the launcher handed over for the first window. Called once,
// before the application object exists (the toolkit takes it from the
// environment when it starts).
void KeepLaunchDetails();

// Asks for the shown top-level window to become the active window.
void RequestActivation(QWidget& window);

} // namespace qelvaran
