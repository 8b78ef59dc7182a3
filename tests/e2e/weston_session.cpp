// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/weston_session.h"

#include "tests/e2e/wait.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <filesystem>
#include <sys/stat.h>

namespace qelvaran::e2e {

namespace {

// Weston starts in a moment; a cold start on a busy machine takes longer.
constexpr std::chrono::milliseconds StartTimeout{20'000};

// XWayland puts its socket where every X server does; a machine that never
// ran one may not have the folder yet.
bool EnsureX11SocketFolder()
{
    // A folder created here gets mode 01777, so any user can put a socket in it while the sticky
    // bit stops users from removing each other's sockets.
    const QString folder = QStringLiteral("/tmp/.X11-unix");
    if (QFileInfo::exists(folder))
        return true;
    return QDir().mkpath(folder) && chmod(folder.toLocal8Bit().constData(), 01777) == 0;
}

// The X display a process listens on: the number of the X socket
// (/tmp/.X11-unix/X<number>, or its abstract twin) among its open sockets,
// as the kernel lists the sockets of the machine. Empty while it has none.
QString XDisplayListenedOnBy(qint64 pid)
{
    // Each socket descriptor links to a target such as socket:[23456], whose number is the Inode
    // column of /proc/net/unix.
    QSet<QByteArray> sockets; // "socket:[inode]", as its descriptors link to them
    std::error_code error;
    const std::filesystem::path descriptors = QStringLiteral("/proc/%1/fd").arg(pid).toStdString();
    // The error_code overloads do not throw when the process has gone or a descriptor closes
    // during the walk. Those entries are skipped, and a process with no readable descriptors gives
    // an empty result.
    for (const auto& descriptor : std::filesystem::directory_iterator(descriptors, error)) {
        const std::filesystem::path target = std::filesystem::read_symlink(descriptor, error);
        if (!error)
            sockets.insert(QByteArray::fromStdString(target.string()));
    }
    QFile table(QStringLiteral("/proc/net/unix")); // ... Flags Type St Inode Path
    if (sockets.isEmpty() || !table.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression xSocket(QStringLiteral("^@?/tmp/\\.X11-unix/X(\\d+)$"));
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArrayList fields = line.simplified().split(' ');
        // After simplified(), fields[6] is the inode and fields[7] the path. Unnamed sockets have
        // fewer than eight fields and are skipped. A line with inode 23456, one of the process's
        // sockets, and path @/tmp/.X11-unix/X1 yields :1.
        if (fields.size() < 8 || !sockets.contains("socket:[" + fields[6] + ']'))
            continue;
        const QRegularExpressionMatch match = xSocket.match(QString::fromLocal8Bit(fields[7]));
        if (match.hasMatch())
            return QStringLiteral(":") + match.captured(1);
    }
    return {};
}

} // namespace

// The runtime folder must exist. The caller's arguments come first, followed by this session's
// socket name and idle time. weston.log in the runtime folder is passed to the child process.
bool WestonSession::start(const QStringList& arguments, const QStringList& environment)
{
    if (!m_runtime.isValid()) {
        m_error = QStringLiteral("cannot create a runtime folder: %1").arg(m_runtime.errorString());
        return false;
    }
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_error = QStringLiteral("weston is not installed (Debian package weston)");
        return false;
    }
    QStringList all = arguments;
    // An idle time of 0 stops weston from blanking its output while a test waits.
    all << QStringLiteral("--socket=%1").arg(m_socketName) << QStringLiteral("--idle-time=0");
    if (!m_compositor.start(weston, all, environment,
                            m_runtime.filePath(QStringLiteral("weston.log")))) {
        m_error = QStringLiteral("cannot start weston");
        return false;
    }
    const QString socket = m_runtime.filePath(m_socketName);
    // The wait also ends if weston exits. The running() check after it separates that case from a
    // socket that appeared, so a failed weston reports how it ended rather than a timeout.
    if (!waitUntil([&] { return QFileInfo::exists(socket) || !m_compositor.running(); },
                   StartTimeout) ||
        !m_compositor.running()) {
        m_error = QStringLiteral("weston did not open its socket (%1; its log: %2)")
                      .arg(m_compositor.howItEnded(), log());
        return false;
    }
    return true;
}

bool WestonSession::startHeadlessWithXWayland()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty()) {
        m_error = QStringLiteral("Xwayland is not installed (Debian package xwayland)");
        return false;
    }
    if (!EnsureX11SocketFolder()) {
        m_error = QStringLiteral("cannot create /tmp/.X11-unix for XWayland");
        return false;
    }
    // DISPLAY and WAYLAND_DISPLAY are removed so that weston and the XWayland it starts inherit no
    // display from the test's own session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!start({QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland")},
               environment.toStringList()))
        return false;
    // Weston listens on the first free display number itself and starts
    // XWayland when the first X client connects.
    if (!waitUntil(
            [&] {
                // The lambda stores each poll's result. After the wait, m_xwaylandDisplay holds
                // the number, or stays empty if weston ended first.
                m_xwaylandDisplay = XDisplayListenedOnBy(m_compositor.pid());
                return !m_xwaylandDisplay.isEmpty() || !m_compositor.running();
            },
            StartTimeout) ||
        m_xwaylandDisplay.isEmpty()) {
        m_error = QStringLiteral("weston listens on no X display for XWayland (%1; its log: %2)")
                      .arg(m_compositor.howItEnded(), log());
        return false;
    }
    return true;
}
bool WestonSession::startNested(const QString& xDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The X11 backend shows the output as a window on xDisplay. The kiosk shell, pixman rendering
    // and the fixed output size give each window a known place.
    environment.insert(QStringLiteral("DISPLAY"), xDisplay);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return start({QStringLiteral("--backend=x11-backend.so"),
                  QStringLiteral("--shell=kiosk-shell.so"), QStringLiteral("--use-pixman"),
                  QStringLiteral("--width=%1").arg(NestedOutputSize.width()),
                  QStringLiteral("--height=%1").arg(NestedOutputSize.height())},
                 environment.toStringList());
}

QStringList WestonSession::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited display variables are removed first, so the program reaches only this weston and
    // chooses its platform itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socketName);
    // Only a headless start fills m_xwaylandDisplay, so a nested session leaves DISPLAY unset.
    if (!m_xwaylandDisplay.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_xwaylandDisplay);
    return environment.toStringList();
}

} // namespace qelvaran::e2e
