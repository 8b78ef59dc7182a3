// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A private desktop for end-to-end tests: an X display on a number the
// server picks itself among the free ones, with the openbox window manager.
// The server is Xvfb, or Xorg with its dummy video driver where the test needs
// monitors (RandR outputs) that it arranges itself; either runs as whoever
// runs the test, root or not. Like every child of the test, the server and
// the window manager end with the test.
#pragma once

#include "tests/e2e/child_process.h"
#include "tests/e2e/x_driver.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace qelvaran::e2e {

class DesktopSession {
public:
    enum class Server {
        Xvfb,      // one screen of the given size
        DummyXorg, // outputs DUMMY0 to DUMMY15 for xrandr, DUMMY0 alone on at first
    };

    // A desktop on one screen of the given size, in pixels; with Xorg the
    // most the outputs may cover together.
    explicit DesktopSession(QSize screen = QSize(1280, 1024), Server server = Server::Xvfb);
    ~DesktopSession();

    // Starts the server and openbox. On failure, error() says why.
    bool start();
    QString error() const { return m_error; }
    // Whether start() failed because the server ended by itself while
    // starting: a server that cannot run here, rather than a slow one.
    bool serverEndedAtStart() const { return m_serverEndedAtStart; }

    QString displayName() const { return m_displayName; }
    XDriver& driver() { return *m_driver; }

    // The environment for a program shown on this desktop through Qt's X11
    // platform, whatever the test process itself was given.
    QStringList programEnvironment() const;

    // A file in the session's scratch folder, for logs.
    QString scratchFile(const QString& name) const { return m_scratch.filePath(name); }

private:
    bool startServer();
    bool startWindowManager();
    // The program and arguments that start the chosen server, or an empty
    // program with m_error set.
    QString serverProgram(QStringList& arguments);

    QSize m_screen;
    Server m_serverKind;
    QTemporaryDir m_scratch;
    QString m_displayName;
    ChildProcess m_server;
    ChildProcess m_windowManager;
    std::unique_ptr<XDriver> m_driver;
    QString m_error;
    bool m_serverEndedAtStart = false;
};

} // namespace qelvaran::e2e
