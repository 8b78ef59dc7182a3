// A private desktop for end-to-end tests: an Xvfb display on a free number
// with the openbox window manager, and the processes started on it. Nothing
// outlives the test process: every child runs in its own process group, is
// ended with its whole group, and is killed by the kernel should the test
// process die first.
#pragma once

#include "tests/e2e/x_driver.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <sys/types.h>

namespace qelvaran::e2e {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the program with the environment given as NAME=value entries.
    // Its output goes to logFile, or to the test's own output when empty.
    bool start(const QString& program, const QStringList& arguments, const QStringList& environment,
               const QString& logFile = {});

    pid_t pid() const { return m_pid; }
    // True until the process has ended (it is reaped here).
    bool running();
    // Once it has ended by itself: "exited with 0", "killed by signal 11".
    QString howItEnded() const;
    bool exitedWithZero() const;

    // Ends the whole process group: politely, then by force.
    void stop();

private:
    pid_t m_pid = 0;
    int m_waitStatus = 0;
    bool m_ended = false;
};

// The environment with NAME=value set, in place of any value it had.
QStringList WithSetting(QStringList environment, const QString& setting);

class DesktopSession {
public:
    // A desktop on one screen of the given size, in pixels.
    explicit DesktopSession(QSize screen = QSize(1280, 1024));
    ~DesktopSession();

    // Starts Xvfb and openbox. On failure, error() says why.
    bool start();
    QString error() const { return m_error; }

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

    QSize m_screen;
    QTemporaryDir m_scratch;
    QString m_displayName;
    ChildProcess m_server;
    ChildProcess m_windowManager;
    std::unique_ptr<XDriver> m_driver;
    QString m_error;
};

} // namespace qelvaran::e2e
