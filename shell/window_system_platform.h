// The one service of the window system that differs between platforms; each
// platform has a file of its own (window_system_x11.cpp, window_system_qt.cpp),
// chosen by CMake.
#pragma once

namespace qelvaran {

// Makes the window system take every request sent to it so far (a move, for
// one) before the program waits for its answer. Returns at once where the
// toolkit's requests are taken when they are made.
void SendRequestsToWindowSystem();

} // namespace qelvaran
