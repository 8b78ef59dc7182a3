// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// X11: a request reaches the X server when the connection is flushed, and the
// server's answer (and the window manager's, which follows it) only after the
// server has handled it. A round trip does both: it returns once the server
// has handled every request sent before it. In a session of another kind (a
// Linux build running on Wayland, say) there is nothing to do.
#include "shell/platform/window_system_requests.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace qelvaran {

void SendRequestsToWindowSystem()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace qelvaran
