// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A private Wayland desktop for end-to-end tests: weston on its own socket in
// its own runtime folder, either headless with XWayland (a Wayland session as
// GNOME or KDE start it, with X11 programs shown through XWayland), or shown
// as a window on an X display (a Wayland session without XWayland whose
// input the test sends through that display). Like the X desktop, it ends
// with the test.
#pragma once

#include "tests/e2e/child_process.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qelvaran::e2e {

class WestonSession {
public:
    // The output of the nested compositor; kiosk-shell shows each window
    // centred on it, without a frame.
    static constexpr QSize NestedOutputSize{1024, 768};

    // Headless, with XWayland; the X display is known once weston listens.
    bool startHeadlessWithXWayland();
    // On the given X display, with the kiosk shell and without XWayland.
    bool startNested(const QString& xDisplay);
    QString error() const { return m_error; }

    // The X display XWayland serves (headless only).
    QString xwaylandDisplay() const { return m_xwaylandDisplay; }

    // The environment of a program started in this Wayland session, as a
    // desktop's session gives it: XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY
    // and the runtime folder, DISPLAY only where XWayland runs, and no
    // platform chosen.
    QStringList programEnvironment() const;

    // What weston has written to its log so far.
    QString log() const { return m_compositor.output(); }
    qint64 pid() { return m_compositor.pid(); }

private:
    bool start(const QStringList& arguments, const QStringList& environment);

    QTemporaryDir m_runtime;
    QString m_socketName = QStringLiteral("qelvaran-test");
    QString m_xwaylandDisplay;
    ChildProcess m_compositor;
    QString m_error;
};

} // namespace qelvaran::e2e
