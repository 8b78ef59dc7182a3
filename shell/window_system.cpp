// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/window_system.h"
#include "shell/platform/window_system_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qelvaran {

namespace {

// How long to wait for the window system to report a move: ample for a
// window manager on a busy machine, short enough never to hold up the slide.
constexpr int LongestWaitMilliseconds = 100;

// Notices the window system's report of a move, and the window going away,
// and ends the wait for either. The report reaches the system window (the
// widget learns of its own moves at once, when asked).
class MoveWatch : public QObject {
public:
    MoveWatch(QWidget& window, QEventLoop& wait)
        : m_widget(&window)
        , m_window(window.windowHandle())
        , m_wait(wait)
    {
        if (m_window) {
            m_window->installEventFilter(this);
            connect(m_window, &QObject::destroyed, &m_wait, &QEventLoop::quit);
        }
        connect(&window, &QObject::destroyed, &m_wait, &QEventLoop::quit);
        window.installEventFilter(this);
    }
    ~MoveWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    bool moved() const { return m_moved; }
    bool windowGone() const
    {
        return m_widget.isNull() || !m_widget->isVisible() || m_window.isNull();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Move && event->spontaneous()) {
            m_moved = true;
            m_wait.quit();
        } else if (watched == m_widget && event->type() == QEvent::Hide) {
            m_wait.quit(); // unloaded while the move was answered
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    QEventLoop& m_wait;
    bool m_moved = false;
};

} // namespace

void ProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ProcessEventsFor(std::chrono::milliseconds duration)
{
    QEventLoop pause;
    QTimer::singleShot(duration, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::AllEvents);
}

void MoveAndWaitForWindowSystem(QWidget& window, const std::function<void()>& move)
{
    QEventLoop wait;
    MoveWatch watch(window, wait);
    const QPoint before = window.pos();
    move();
    if (window.pos() == before)
        return; // nothing was asked of the window system
    SendRequestsToWindowSystem();
    // The report may already be queued: hand it over before sleeping.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!watch.moved() && !watch.windowGone()) {
        // Sleeps until the report, the window's end or the deadline; the
        // timer belongs to the wait, so it cannot fire into a later one.
        QTimer::singleShot(LongestWaitMilliseconds, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace qelvaran
