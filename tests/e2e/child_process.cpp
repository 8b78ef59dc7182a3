// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/child_process.h"

#include "tests/e2e/wait.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qelvaran::e2e {

namespace {

constexpr std::chrono::milliseconds PoliteStopTimeout{3'000};

// NUL-terminated copies that stay alive across fork and exec.
struct CStrings {
    explicit CStrings(const QStringList& strings)
    {
        for (const QString& string : strings)
            storage.push_back(string.toLocal8Bit());
        for (QByteArray& string : storage)
            pointers.push_back(string.data());
        pointers.push_back(nullptr);
    }
    std::vector<QByteArray> storage;
    std::vector<char*> pointers;
};

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

bool ChildProcess::start(const QString& program, const QStringList& arguments,
                         const QStringList& environment, const QString& logFile,
                         int passedDescriptor)
{
    stop();
    const CStrings argv(QStringList{program} + arguments);
    const CStrings envp(environment);
    const QByteArray path = program.toLocal8Bit();
    const QByteArray log = logFile.toLocal8Bit();
    const pid_t parent = getpid();

    // Until it runs the program, the child is a copy of this process and
    // carries its signal handlers, the test framework's among them: a stop
    // that reached it there would run the test's own handler in the child
    // (which reports a crash, with a stack trace). Every signal stays blocked
    // across the fork, and the child sets every handler back to the default
    // before it lets them through; a signal sent meanwhile then waits, and
    // does what it does to any program.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        for (int signal = 1; signal < NSIG; ++signal)
            sigaction(signal, &byDefault, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        if (!log.isEmpty()) {
            const int fd = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        if (passedDescriptor >= 0)
            fcntl(passedDescriptor, F_SETFD, 0);
        execve(path.constData(), argv.pointers.data(), envp.pointers.data());
        _exit(127);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (pid < 0)
        return false;
    m_pid = pid;
    m_ended = false;
    m_endCode = 0;
    m_endStatus = 0;
    m_logFile = logFile;
    return true;
}

bool ChildProcess::running()
{
    if (m_pid == 0 || m_ended)
        return false;
    // Seen, not reaped (WNOWAIT): the ended process stays a zombie that
    // holds its id, and with it the id of its group, until stop().
    siginfo_t info{};
    if (waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == m_pid) {
        m_ended = true;
        m_endCode = info.si_code;
        m_endStatus = info.si_status;
    }
    return !m_ended;
}

QString ChildProcess::howItEnded() const
{
    if (!m_ended)
        return m_pid == 0 ? QStringLiteral("never started") : QStringLiteral("still running");
    if (m_endCode == CLD_EXITED)
        return QStringLiteral("exited with %1").arg(m_endStatus);
    return QStringLiteral("killed by signal %1").arg(m_endStatus);
}

bool ChildProcess::exitedWithZero() const
{
    return m_ended && m_endCode == CLD_EXITED && m_endStatus == 0;
}

QString ChildProcess::output() const
{
    return m_logFile.isEmpty() ? QString() : ReadAll(m_logFile);
}

void ChildProcess::stop()
{
    if (m_pid == 0)
        return;
    // The group outlives its leader when the leader has started others. The
    // leader is not reaped before the last signal, so the group's id cannot
    // have passed to another process meanwhile. A child stopped right after
    // it was started may not have made its group yet: the signals go to it
    // by its own id as well.
    signalAll(SIGTERM);
    if (!waitUntil([this] { return !running(); }, PoliteStopTimeout))
        signalAll(SIGKILL);
    signalAll(SIGKILL);
    siginfo_t info{};
    if (waitid(P_PID, id_t(m_pid), &info, WEXITED) == 0) {
        m_endCode = info.si_code;
        m_endStatus = info.si_status;
    }
    m_ended = true;
    m_pid = 0;
}

void ChildProcess::signalAll(int signal) const
{
    kill(-m_pid, signal);
    kill(m_pid, signal);
}

QStringList WithSetting(QStringList environment, const QString& setting)
{
    const QString name = setting.left(setting.indexOf(u'=') + 1);
    environment.removeIf([&](const QString& entry) { return entry.startsWith(name); });
    return environment << setting;
}

} // namespace qelvaran::e2e
