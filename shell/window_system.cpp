#include "window_system.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#if defined(QELVARAN_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define QELVARAN_SYNC_XCB 1
#endif

namespace qelvaran {

namespace {

// Round trips to the window system before giving up on hearing of a move:
// ample for a window manager on a busy machine, short enough never to hang.
constexpr int MostRoundTrips = 2000;

// Returns once the X server has handled every request sent so far.
void RoundTrip()
{
#ifdef QELVARAN_SYNC_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        xcb_connection_t* connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
#endif
}

class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget& window)
        : m_window(&window)
    {
        window.installEventFilter(this);
    }
    ~MoveWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool moved() const { return m_moved; }
    bool windowGone() const { return m_window.isNull() || !m_window->isVisible(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The toolkit reports the move it was asked for at once; the window
        // system's report comes as a spontaneous event.
        if (watched == m_window && event->type() == QEvent::Move && event->spontaneous())
            m_moved = true;
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_moved = false;
};

} // namespace

void ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MoveAndWaitForWindowSystem(QWidget& window, const std::function<void()>& move)
{
    MoveWatch watch(window);
    const QPoint before = window.pos();
    move();
    if (window.pos() == before)
        return; // nothing asked of the window system
    for (int trip = 0; trip < MostRoundTrips && !watch.moved() && !watch.windowGone(); ++trip) {
        RoundTrip();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace qelvaran
