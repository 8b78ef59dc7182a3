// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Windows and the other platforms without X11: the toolkit hands each request
// to the window system when it is made (on Windows, SetWindowPos returns once
// the window has moved and its report is queued), so nothing is left to send.
#include "shell/platform/window_system_requests.h"

namespace qelvaran {

void SendRequestsToWindowSystem() {}

} // namespace qelvaran
