// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// X11: the toolkit asks the window manager for the activation
// (_NET_ACTIVE_WINDOW) with the time of the last event it handled, which after
// a click or a key press in the program is the user's action that opened the
// window. At launch the program has handled no such event; the user's action
// is the launch, and a launcher that follows the startup notification rules
// gives its time in DESKTOP_STARTUP_ID (".._TIME<time>"). The first request
// then carries that time, and the window names the launch (_NET_STARTUP_ID),
// so that a window manager that prevents focus stealing can weigh it against
// whatever the user did since. The toolkit reads the variable too, and ends
// the launch's busy cursor when the first window shows. In a session of
// another kind (a Linux build running on Wayland) the toolkit's request serves.
#include "shell/platform/window_activation.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <utility>
#include <xcb/xcb.h>

namespace qelvaran {

namespace {

// What the launcher handed over, until the first window has used it.
QByteArray& StartupId()
{
    static QByteArray startupId;
    return startupId;
}
xcb_timestamp_t g_launchTime = XCB_CURRENT_TIME;

// The time at the end of a startup notification id, "<anything>_TIME<time>";
// 0 (the current time) when it has none.
xcb_timestamp_t LaunchTime(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return XCB_CURRENT_TIME;
    bool valid = false;
    const qulonglong time = startupId.mid(at + 5).toULongLong(&valid);
    return valid && time <= 0xFFFFFFFFu ? xcb_timestamp_t(time) : XCB_CURRENT_TIME;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Names the launch on the window and asks for its activation at the launch's
// time, as an application's request (EWMH source indication 1).
void RequestActivationAtLaunch(xcb_connection_t* connection, xcb_window_t window,
                               xcb_timestamp_t launchTime)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        InternAtom(connection, "_NET_STARTUP_ID"),
                        InternAtom(connection, "UTF8_STRING"), 8, uint32_t(StartupId().size()),
                        StartupId().constData());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return; // the window is gone
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 1;
    request.data.data32[1] = launchTime;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The window manager heeds a request for a window it manages: the request
// waits until the window is on the screen.
class ActivationOnceShown : public QObject {
public:
    ActivationOnceShown(QWindow* window, xcb_connection_t* connection, xcb_timestamp_t launchTime)
        : QObject(window)
        , m_connection(connection)
        , m_launchTime(launchTime)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            RequestActivationAtLaunch(m_connection, xcb_window_t(window->winId()), m_launchTime);
            deleteLater();
            window->removeEventFilter(this);
        }
        return false;
    }

private:
    xcb_connection_t* m_connection;
    xcb_timestamp_t m_launchTime;
};

} // namespace

void KeepLaunchDetails()
{
    StartupId() = qgetenv("DESKTOP_STARTUP_ID");
    g_launchTime = LaunchTime(StartupId());
}

void RequestActivation(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QWindow* handle = window.windowHandle();
    if (!x11 || !x11->connection() || !handle || g_launchTime == XCB_CURRENT_TIME) {
        window.activateWindow();
        return;
    }
    // Only the first window answers the launch.
    const xcb_timestamp_t launchTime = std::exchange(g_launchTime, XCB_CURRENT_TIME);
    if (handle->isExposed())
        RequestActivationAtLaunch(x11->connection(), xcb_window_t(handle->winId()), launchTime);
    else
        new ActivationOnceShown(handle, x11->connection(), launchTime);
}

} // namespace qelvaran
