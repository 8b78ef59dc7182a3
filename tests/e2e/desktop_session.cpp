// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/desktop_session.h"

#include "tests/e2e/wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qelvaran::e2e {

namespace {

// A pipe whose ends are closed when it goes, and in any child started
// meanwhile (but the one the write end is passed to).
class Pipe {
public:
    Pipe()
    {
        if (pipe2(m_ends, O_CLOEXEC) != 0)
            m_ends[0] = m_ends[1] = -1;
    }
    ~Pipe()
    {
        closeWriteEnd();
        if (m_ends[0] >= 0)
            close(m_ends[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool isValid() const { return m_ends[0] >= 0; }
    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    // Once the child has its copy, the reader sees the end of the pipe when
    // the child's copy closes.
    void closeWriteEnd()
    {
        if (m_ends[1] >= 0)
            close(m_ends[1]);
        m_ends[1] = -1;
    }

private:
    int m_ends[2];
};

// A server started with -displayfd binds the first display number no other
// server holds, and once it accepts connections writes that number and a
// line break to the descriptor. Empty when it ends first or does not say in
// time.
QString DisplayNameSaid(int readEnd, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QByteArray said;
    while (!said.endsWith('\n')) {
        pollfd readable{readEnd, POLLIN, 0};
        const int ready = poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[16];
        const ssize_t count = read(readEnd, buffer, sizeof buffer);
        if (count <= 0)
            return {};
        said.append(buffer, count);
    }
    bool valid = false;
    const int number = said.trimmed().toInt(&valid);
    return valid ? QStringLiteral(":%1").arg(number) : QString();
}

} // namespace

namespace {

// Xorg with the dummy driver: its outputs come on with xrandr, and the
// virtual size bounds the desktop they may cover. No input devices (the
// tests' input is XTest's). The dummy driver opens no console; should a
// server want one all the same, it keeps to the virtual terminal it is
// started on and never switches away from it. The flags stand in the
// configuration folder of our own, which Xorg reads only when it holds a file.
constexpr char XorgLogFile[] = "Xorg.server.log";
constexpr char DummyXorgFlags[] = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
)";
constexpr char DummyXorgConfig[] = R"(Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 131072
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual %1 %2
    EndSubSection
EndSection
)";

// The server itself. /usr/bin/Xorg may be a wrapper that starts it for root
// and console users only (Xorg.wrap, set up by Xwrapper.config); the dummy
// driver needs no console, so any user may start the server directly.
QString XorgServer()
{
    for (const char* server : {"/usr/lib/xorg/Xorg", "/usr/libexec/Xorg"}) {
        if (QFileInfo(QString::fromLatin1(server)).isExecutable())
            return QString::fromLatin1(server);
    }
    return QStandardPaths::findExecutable(QStringLiteral("Xorg"));
}

// What a server that ended at once gave as its reason: Xorg's "Fatal server
// error" lines, or the whole log of another.
QString FatalError(const QString& log)
{
    const qsizetype fatal = log.indexOf(QStringLiteral("Fatal server error:"));
    if (fatal < 0)
        return log.trimmed();
    QStringList reason;
    const QStringList lines = log.mid(fatal).split(u'\n').mid(1);
    for (const QString& line : lines) {
        QString text = line;
        text.remove(QStringLiteral("(EE)"));
        if (text.trimmed().isEmpty())
            break;
        reason.append(text.trimmed());
    }
    return reason.join(u' ');
}

// The errors an Xorg server wrote to its log file before its fatal one: where
// a module would not load, and why.
QString LoggedErrors(const QString& logFile)
{
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // "[  621.769] (EE) Failed to load module ...", the time stamp optional.
    static const QRegularExpression errorLine(QStringLiteral("^(?:\\[[^\\]]*\\] *)?\\(EE\\)(.*)$"));
    QStringList errors;
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = errorLine.match(line);
        if (!match.hasMatch())
            continue;
        const QString error = match.captured(1).trimmed();
        if (error.isEmpty())
            break; // the fatal error's frame begins
        errors.append(error);
    }
    return errors.join(QStringLiteral("; "));
}

bool WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

DesktopSession::DesktopSession(QSize screen, Server server)
    : m_screen(screen)
    , m_serverKind(server)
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

QString DesktopSession::serverProgram(QStringList& arguments)
{
    if (m_serverKind == Server::Xvfb) {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            m_error = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        arguments = {QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height())};
        return server;
    }
    const QString server = XorgServer();
    const QString driver = QStringLiteral("/usr/lib/xorg/modules/drivers/dummy_drv.so");
    if (server.isEmpty() || !QFileInfo::exists(driver)) {
        m_error = QStringLiteral("Xorg or its dummy driver is not installed (Debian packages "
                                 "xserver-xorg-core and xserver-xorg-video-dummy)");
        return {};
    }
    // Its own configuration, and a configuration folder of its own in place
    // of /etc/X11/xorg.conf.d, so that the machine's setup does not come in.
    const QString config = scratchFile(QStringLiteral("xorg.conf"));
    const QString configDir = scratchFile(QStringLiteral("xorg.conf.d"));
    const QByteArray settings = QString::fromLatin1(DummyXorgConfig)
                                    .arg(m_screen.width())
                                    .arg(m_screen.height())
                                    .toLatin1();
    if (!QDir().mkpath(configDir) || !WriteFile(config, settings) ||
        !WriteFile(configDir + QStringLiteral("/10-flags.conf"), DummyXorgFlags)) {
        m_error =
            QStringLiteral("cannot write the server's configuration in %1").arg(m_scratch.path());
        return {};
    }
    arguments = {QStringLiteral("-config"),     config,
                 QStringLiteral("-configdir"),  configDir,
                 QStringLiteral("-logfile"),    scratchFile(XorgLogFile),
                 QStringLiteral("-noreset"),    QStringLiteral("-sharevts"),
                 QStringLiteral("-novtswitch"), QStringLiteral("-keeptty")};
    return server;
}

bool DesktopSession::startServer()
{
    QStringList arguments;
    const QString server = serverProgram(arguments);
    if (server.isEmpty())
        return false;
    const QString name = QFileInfo(server).fileName();
    Pipe displayNumber;
    if (!displayNumber.isValid()) {
        m_error = QStringLiteral("cannot make a pipe for %1's display number").arg(name);
        return false;
    }
    arguments << QStringLiteral("-displayfd") << QString::number(displayNumber.writeEnd())
              << QStringLiteral("-nolisten") << QStringLiteral("tcp");
    if (!m_server.start(server, arguments, QProcessEnvironment::systemEnvironment().toStringList(),
                        scratchFile(name + QStringLiteral(".log")), displayNumber.writeEnd())) {
        m_error = QStringLiteral("cannot start %1").arg(name);
        return false;
    }
    displayNumber.closeWriteEnd();
    m_displayName = DisplayNameSaid(displayNumber.readEnd(), DefaultTimeout);
    if (m_displayName.isEmpty() || !waitUntil([this] {
            m_driver = XDriver::connect(m_displayName);
            return m_driver != nullptr || !m_server.running();
        }) ||
        !m_driver) {
        // A server that closed the pipe without a number is ending: its end
        // says why.
        if (m_displayName.isEmpty())
            waitUntil([this] { return !m_server.running(); }, std::chrono::seconds(2));
        m_serverEndedAtStart = !m_server.running();
        m_error = m_serverEndedAtStart
                      ? QStringLiteral("%1 ended as it started (%2): %3")
                            .arg(name, m_server.howItEnded(), FatalError(m_server.output()))
                      : QStringLiteral("%1 did not start (%2 in time; its log: %3)")
                            .arg(name,
                                 m_displayName.isEmpty()
                                     ? QStringLiteral("it named no display")
                                     : QStringLiteral("no connection to ") + m_displayName,
                                 m_server.output());
        if (m_serverEndedAtStart && m_serverKind == Server::DummyXorg) {
            const QString errors = LoggedErrors(scratchFile(XorgLogFile));
            if (!errors.isEmpty())
                m_error += QStringLiteral(" (its log's errors: %1)").arg(errors);
        }
        return false;
    }
    return true;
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

QStringList DesktopSession::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
    return environment.toStringList();
}

} // namespace qelvaran::e2e
