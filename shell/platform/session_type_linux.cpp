// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The session on Linux and other X11 or Wayland desktops: which display
// servers answer, and the toolkit platform chosen from that.
#include "shell/platform/session_type.h"

#include "product_info.h"
#include "shell/platform/platform_choice.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace qelvaran {

namespace {

// Every message about the session goes through this category, so the logging rules can silence or
// redirect them all together.
Q_LOGGING_CATEGORY(lcStartup, "qelvaran.startup")

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

// xcb_connect hands back a connection object even when it fails, so its error state is what gets
// checked, and it is disconnected either way; reachable means an X server actually accepted the
// connection.
bool X11Reachable()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The compositor's socket, found as the toolkit's Wayland platform finds it.
bool WaylandReachable()
{
    // An already-open socket handed over by the parent counts as reachable without being tried.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    // A relative name is taken within the runtime folder; for example, wayland-1 with
    // XDG_RUNTIME_DIR=/run/user/1000 becomes /run/user/1000/wayland-1.
    if (!path.startsWith('/')) {
        const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeFolder.isEmpty())
            return false;
        path = runtimeFolder + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zero-filled, and a path that would fill sun_path completely is refused, so
    // the copied name always ends in a zero byte.
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // SOCK_CLOEXEC keeps this probe socket out of any process started later.
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0)
        return false;
    // The connect succeeds only while a compositor listens on the socket, and the socket is closed
    // at once either way.
    const bool reachable =
        connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return reachable;
}

// A message that ends the program reaches standard error whatever the logging
// rules say: through the category where the rules let it through (so it looks
// like every other message of the program, once), straight to standard error
// where they silence it.
void SayBeforeEnding(const QString& message)
{
    // Critical messages are checked here, rather than the warning level, because this message is
    // the one that ends the program.
    if (lcStartup().isCriticalEnabled()) {
        qCCritical(lcStartup, "%s", qUtf8Printable(message));
        return;
    }
    const QByteArray line = message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

SessionFacts LookAtSession()
{
    SessionFacts facts;
    // A platform the user set in QT_QPA_PLATFORM is passed along for the choice to respect.
    facts.chosenPlatform = qgetenv(PlatformVariable);
    // Either sign marks a Wayland session, and the session type is compared without regard to
    // case.
    facts.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                           qgetenv("XDG_SESSION_TYPE").toLower() == "wayland";
    facts.x11Reachable = X11Reachable();
    facts.waylandReachable = WaylandReachable();
    return facts;
}

} // namespace

bool SetUpPlatform()
{
    // Both display servers are probed before the choice, whatever the session claims to be.
    const PlatformChoice choice = ChoosePlatform(LookAtSession());
    if (!choice.displayFound) {
        const QString name = product::ApplicationName.toString();
        const QString message =
            name +
            QStringLiteral(": no graphical display was found, so the program cannot open its "
                           "windows. Start it from a desktop session: from the applications "
                           "menu, or from a terminal opened on the desktop.\n") +
            name +
            QStringLiteral(u": لم يُعثر على شاشة رسومية، فلا يستطيع البرنامج أن يفتح نوافذه. "
                           u"شغّله من داخل سطح المكتب: من قائمة التطبيقات، أو من طرفية "
                           u"مفتوحة على سطح المكتب.");
        SayBeforeEnding(message);
        return false;
    }
    // An empty choice leaves QT_QPA_PLATFORM as it was.
    if (!choice.platforms.isEmpty())
        qputenv(PlatformVariable, choice.platforms);
    return true;
}

void ReportSessionLimits()
{
    // This warns only when the toolkit really runs on Wayland; a program shown through XWayland
    // says nothing here.
    if (!IsWaylandPlatform(QGuiApplication::platformName().toUtf8()))
        return;
    const QString name = product::ApplicationName.toString();
    const QString message =
        name +
        QStringLiteral(": this Wayland session lets no program keep its windows on top of "
                       "others or place them on the screen: the windows open where the desktop "
                       "puts them, and the exit picture cannot slide the window away. Where "
                       "XWayland runs, the program keeps its windows on top.\n") +
        name +
        QStringLiteral(u": جلسة Wayland هذه لا تسمح لأي برنامج بأن يُبقي نوافذه فوق النوافذ "
                       u"الأخرى ولا بأن يضعها حيث يشاء على الشاشة: تُفتح النوافذ حيث يضعها "
                       u"سطح المكتب، ولا تستطيع صورة الخروج أن تُزلق النافذة بعيدًا. وحيث يعمل "
                       u"XWayland يُبقي البرنامج نوافذه فوق غيرها.");
    // Unlike the message that ends the program, this warning is dropped wherever the logging rules
    // silence the category.
    qCWarning(lcStartup, "%s", qUtf8Printable(message));
}

} // namespace qelvaran
