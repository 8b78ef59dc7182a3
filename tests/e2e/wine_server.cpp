// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/wine_server.h"

#include "tests/e2e/child_process.h"
#include "tests/e2e/wait.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

namespace qelvaran::e2e {

namespace {

// How long the server may take to end once told to.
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
    // The program itself has been stopped; what is left are Wine's own
    // processes of the prefix (its desktop, its services), which its server
    // would keep a few seconds more. Told to end, the server ends them at
    // once, writes the prefix's registry and ends itself.
    if (RunServerCommand(server, QStringLiteral("-k"), environment, ServerEndTimeout) &&
        RunServerCommand(server, QStringLiteral("-w"), environment, ServerEndTimeout))
        return {};
    return QStringLiteral("the Wine prefix's server did not end when told to (%1 -k)").arg(server);
}

} // namespace qelvaran::e2e
