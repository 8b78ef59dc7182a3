#include "tests/e2e/wine_server.h"

#include "tests/e2e/child_process.h"
#include "tests/e2e/wait.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

namespace qelvaran::e2e {

namespace {

// The server ends a few seconds after the last process of its prefix, once
// it has ended the desktop and the system processes.
constexpr std::chrono::milliseconds ServerEndTimeout{60'000};

// Runs the server's command with the argument and waits for it to finish.
bool RunServerCommand(const QString& server, const QString& argument,
                      const QStringList& environment, std::chrono::milliseconds timeout)
{
    ChildProcess command;
    return command.start(server, {argument}, environment) &&
           waitUntil([&] { return !command.running(); }, timeout);
}

} // namespace

QString EndWineServer(const QString& wineLoader, const QStringList& environment)
{
    const QString server = QFileInfo(wineLoader).dir().filePath(QStringLiteral("wineserver"));
    if (!QFileInfo(server).isExecutable())
        return QStringLiteral("no wineserver beside ") + wineLoader;
    if (RunServerCommand(server, QStringLiteral("-w"), environment, ServerEndTimeout))
        return {};
    qWarning("The Wine prefix's server did not end within %lld s; it is ended by force",
             static_cast<long long>(
                 std::chrono::duration_cast<std::chrono::seconds>(ServerEndTimeout).count()));
    if (RunServerCommand(server, QStringLiteral("-k"), environment, DefaultTimeout) &&
        RunServerCommand(server, QStringLiteral("-w"), environment, DefaultTimeout))
        return {};
    return QStringLiteral("the Wine prefix's server did not end, even by force (%1 -k)")
        .arg(server);
}

} // namespace qelvaran::e2e
