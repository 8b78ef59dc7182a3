#include "window_system.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(QELVARAN_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define QELVARAN_SYNC_XCB 1
#endif

namespace qelvaran {

void ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SyncWithWindowSystem()
{
#ifdef QELVARAN_SYNC_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    // A round trip: the server answers only after it has handled every
    // request sent before this one.
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

} // namespace qelvaran
