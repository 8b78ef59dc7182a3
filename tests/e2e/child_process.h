// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A process started by an end-to-end test: the program under test, a server,
// a window manager, a helper. Nothing outlives the test process: every child
// runs in its own process group, is ended with its whole group, and is killed
// by the kernel should the test process die first.
#pragma once

#include <QString>
#include <QStringList>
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
    // The open descriptor passedDescriptor, if given, stays open in the
    // child under the same number (for a server's -displayfd).
    bool start(const QString& program, const QStringList& arguments, const QStringList& environment,
               const QString& logFile = {}, int passedDescriptor = -1);

    pid_t pid() const { return m_pid; }
    // True until the process has ended. An ended process is reaped only by
    // stop(): until then its id stays taken, so that the signals stop()
    // sends to its group can never reach a stranger that got the number.
    bool running();
    // Once it has ended, by itself or by stop(): "exited with 0", "killed by
    // signal 11".
    QString howItEnded() const;
    bool exitedWithZero() const;
    // What it has written to its log file so far (nothing when it has none).
    QString output() const;

    // Ends the whole process group: politely, then by force.
    void stop();

private:
    // To its process group and to the process itself.
    void signalAll(int signal) const;

    pid_t m_pid = 0;
    bool m_ended = false;
    int m_endCode = 0;   // CLD_EXITED, CLD_KILLED or CLD_DUMPED
    int m_endStatus = 0; // the exit status or the signal
    QString m_logFile;
};

// The environment with NAME=value set, in place of any value it had.
QStringList WithSetting(QStringList environment, const QString& setting);

} // namespace qelvaran::e2e
