#include "window_system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#if defined(QELVARAN_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define QELVARAN_SYNC_XCB 1
#endif

namespace qelvaran {

namespace {

// How long to wait for the window system to report a move: ample for a
// window manager on a busy machine, short enough never to hold up the slide.
constexpr int LongestWaitMilliseconds = 100;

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

// Notices the window system's report of a move. The report reaches the
// system window (the widget learns of its own moves at once, when asked).
class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget& window)
        : m_widget(&window)
        , m_window(window.windowHandle())
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~MoveWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool moved() const { return m_moved; }
    bool windowGone() const
    {
        return m_widget.isNull() || !m_widget->isVisible() || m_window.isNull();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Move && event->spontaneous())
            m_moved = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    bool m_moved = false;
};

} // namespace

void ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool MoveAndWaitForWindowSystem(QWidget& window, const std::function<void()>& move)
{
    MoveWatch watch(window);
    const QPoint before = window.pos();
    move();
    if (window.pos() == before)
        return true; // nothing was asked of the window system
    const QDeadlineTimer deadline(LongestWaitMilliseconds);
    while (!watch.moved() && !watch.windowGone() && !deadline.hasExpired()) {
        RoundTrip();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return watch.moved();
}

} // namespace qelvaran
