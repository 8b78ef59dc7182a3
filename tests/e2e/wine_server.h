// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The Windows program under Wine shares its prefix's server with every other
// program of that prefix, and with the desktop and the system processes the
// server keeps. The server outlives the program's last process by a few
// seconds; a program stopped while it was starting can leave that company
// half made, and a program started meanwhile joins it, its windows then
// shown nowhere. So a test that stops the program ends the server, and with
// it the rest of the prefix's processes, before the next start.
#pragma once

#include <QString>
#include <QStringList>

namespace qelvaran::e2e {

// Ends the server of the prefix named in the environment (WINEPREFIX) and
// every process it still keeps, and waits until it has ended, within a
// bound a busy machine does not reach. wineLoader is Wine's loader, beside
// which the server lives.
// Returns what went wrong when it could not be ended, else nothing.
QString EndWineServer(const QString& wineLoader, const QStringList& environment);

} // namespace qelvaran::e2e
