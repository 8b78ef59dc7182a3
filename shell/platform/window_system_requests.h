// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The one service of the window system that differs between platforms
// (shell/window_system.h uses it): X11 has a file of its own
// (window_system_requests_x11.cpp); elsewhere there is nothing to do
// (window_system_requests_none.cpp). CMake chooses.
#pragma once

namespace qelvaran {

// Makes the window system take every request sent to it so far (a move, for
// one) before the program waits for its answer. Returns at once where the
// toolkit's requests are taken when they are made.
void SendRequestsToWindowSystem();

} // namespace qelvaran
