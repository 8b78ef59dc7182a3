#include "tests/e2e/desktop_session.h"

#include "tests/e2e/wait.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qelvaran::e2e {

namespace {

constexpr int FirstDisplayNumber = 90;
constexpr int DisplayNumbersToTry = 100;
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

// The process that holds a display number's lock file, 0 when none does.
pid_t LockHolder(int number)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    bool valid = false;
    const pid_t holder = lock.readAll().trimmed().toInt(&valid);
    return valid ? holder : 0;
}

// A display number is taken while the server named in its lock file lives,
// or while its socket exists without a lock. A server that was killed leaves
// its lock behind; the next server on that number clears it.
bool DisplayNumberTaken(int number)
{
    if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
    const pid_t holder = LockHolder(number);
    return holder <= 0 || kill(holder, 0) == 0 || errno == EPERM;
}

} // namespace

bool ChildProcess::start(const QString& program, const QStringList& arguments,
                         const QStringList& environment, const QString& logFile)
{
    stop();
    const CStrings argv(QStringList{program} + arguments);
    const CStrings envp(environment);
    const QByteArray path = program.toLocal8Bit();
    const QByteArray log = logFile.toLocal8Bit();
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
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
        execve(path.constData(), argv.pointers.data(), envp.pointers.data());
        _exit(127);
    }
    m_pid = pid;
    m_ended = false;
    m_waitStatus = 0;
    return true;
}

bool ChildProcess::running()
{
    if (m_pid == 0 || m_ended)
        return false;
    if (waitpid(m_pid, &m_waitStatus, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

QString ChildProcess::howItEnded() const
{
    if (m_pid == 0)
        return QStringLiteral("never started");
    if (!m_ended)
        return QStringLiteral("still running");
    if (WIFEXITED(m_waitStatus))
        return QStringLiteral("exited with %1").arg(WEXITSTATUS(m_waitStatus));
    return QStringLiteral("killed by signal %1").arg(WTERMSIG(m_waitStatus));
}

bool ChildProcess::exitedWithZero() const
{
    return m_ended && WIFEXITED(m_waitStatus) && WEXITSTATUS(m_waitStatus) == 0;
}

void ChildProcess::stop()
{
    if (m_pid == 0)
        return;
    // The group outlives its leader when the leader has started others.
    kill(-m_pid, SIGTERM);
    if (!waitUntil([this] { return !running(); }, PoliteStopTimeout)) {
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, &m_waitStatus, 0);
        m_ended = true;
    }
    kill(-m_pid, SIGKILL);
    m_pid = 0;
}

DesktopSession::DesktopSession(QSize screen)
    : m_screen(screen)
{}

DesktopSession::~DesktopSession()
{
    m_driver.reset();
    m_windowManager.stop();
    m_server.stop();
}

bool DesktopSession::start()
{
    if (!m_scratch.isValid()) {
        m_error = QStringLiteral("cannot create a scratch folder: %1").arg(m_scratch.errorString());
        return false;
    }
    return startServer() && startWindowManager();
}

bool DesktopSession::startServer()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return false;
    }
    const QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    for (int number = FirstDisplayNumber; number < FirstDisplayNumber + DisplayNumbersToTry;
         ++number) {
        if (DisplayNumberTaken(number))
            continue;
        const QString name = QStringLiteral(":%1").arg(number);
        const QStringList arguments{
            name,
            QStringLiteral("-screen"),
            QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()),
            QStringLiteral("-nolisten"),
            QStringLiteral("tcp")};
        if (!m_server.start(server, arguments, environment,
                            scratchFile(QStringLiteral("Xvfb.log"))))
            continue;
        // Another server may take the number first (another test run, say);
        // this one then gives up. The display is ours once our server's
        // process holds the lock and accepts connections.
        const auto serving = [&] {
            if (LockHolder(number) == m_server.pid())
                m_driver = XDriver::connect(name);
            return m_driver != nullptr;
        };
        if (waitUntil([&] { return serving() || !m_server.running(); }) && m_driver) {
            m_displayName = name;
            return true;
        }
        m_driver.reset();
        m_server.stop();
    }
    m_error = QStringLiteral("Xvfb did not start on any display from :%1 on (its log: %2)")
                  .arg(FirstDisplayNumber)
                  .arg(scratchFile(QStringLiteral("Xvfb.log")));
    return false;
}

bool DesktopSession::startWindowManager()
{
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (manager.isEmpty()) {
        m_error = QStringLiteral("openbox is not installed (Debian package openbox)");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratchFile(QStringLiteral("config")));
    m_windowManager.start(manager, {QStringLiteral("--sm-disable")}, environment.toStringList(),
                          scratchFile(QStringLiteral("openbox.log")));
    // Openbox names itself before it is ready: a window mapped between that
    // and its first pass through its event loop is never managed, and a
    // request sent then is never answered. It is ready once it answers one.
    if (!waitUntil([this] {
            return m_driver->windowManagerRunning() &&
                   m_driver->windowManagerAnswers(std::chrono::milliseconds(250));
        })) {
        m_error = QStringLiteral("openbox did not take over the display (%1)")
                      .arg(m_windowManager.howItEnded());
        return false;
    }
    return true;
}

QStringList WithSetting(QStringList environment, const QString& setting)
{
    const QString name = setting.left(setting.indexOf(u'=') + 1);
    environment.removeIf([&](const QString& entry) { return entry.startsWith(name); });
    return environment << setting;
}

QStringList DesktopSession::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
    return environment.toStringList();
}

} // namespace qelvaran::e2e
