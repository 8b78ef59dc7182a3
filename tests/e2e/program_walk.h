// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program driven on a test desktop as its user drives it: its windows
// found through the window manager, clicked at designed places, grabbed from
// the screen, at the screen's scale. And the screen kept in a file when a
// test fails, for a look after the run.
#pragma once

#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/screen_scale.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace qelvaran::e2e {

class ProgramWalk {
public:
    // The program's windows on the desktop, at the screen's scale; the
    // program is started and stopped by the test.
    ProgramWalk(DesktopSession& desktop, const ChildProcess& program,
                ScreenScale scale = ScreenScale());

    void setScale(ScreenScale scale) { m_scale = scale; }
    ScreenScale scale() const { return m_scale; }

    // The windows the window manager manages for the program.
    std::vector<ClientWindow> programWindows();
    // Waits until the program shows exactly one window, the one looked for
    // (by its title and its size), and the window manager has done placing
    // it. On a timeout, says what the desktop shows instead.
    std::optional<ClientWindow>
    waitForOnlyWindow(const WindowLook& look, std::chrono::milliseconds timeout = DefaultTimeout);
    // Follows the user's way from start-up until the target is the
    // program's only window.
    std::optional<ClientWindow> reach(const WindowLook& target);
    // Waits until a new main window has drawn itself.
    bool waitUntilDrawn(const ClientWindow& main);

    // Both take the window's client area where it stands now.
    // A left click at a designed point of the window's client area.
    void clickIn(const ClientWindow& window, QPoint designed);
    // The screen's pixels a designed part of the client area covers inside
    // it; the whole client area by default.
    QImage grabClientArea(const ClientWindow& window, const QRect& designedPart = {});

private:
    XDriver& x() { return m_desktop.driver(); }
    QRect clientAreaNow(const ClientWindow& window);

    DesktopSession& m_desktop;
    const ChildProcess& m_program;
    ScreenScale m_scale;
};

// A file in the tests' output folder (the build's tests folder), where the
// screenshots stay after the run.
QString OutputFile(const QString& name);

// Saves the whole screen in the output folder as
// <prefix>-<test function>[-<data row>][-<suffix>].png and says where.
void SaveScreen(XDriver& x, const QString& prefix, const QString& suffix = {});
// The same, when the test function now ending has failed (for cleanup()).
void SaveScreenOnFailure(XDriver& x, const QString& prefix, const QString& suffix = {});

} // namespace qelvaran::e2e
