// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/program_walk.h"

#include <QDir>
#include <QTest>
#include <algorithm>

namespace qelvaran::e2e {

ProgramWalk::ProgramWalk(DesktopSession& desktop, const ChildProcess& program, ScreenScale scale)
    : m_desktop(desktop)
    , m_program(program)
    , m_scale(scale)
{}

std::vector<ClientWindow> ProgramWalk::programWindows()
{
    std::vector<ClientWindow> windows = x().clientWindows();
    std::erase_if(windows, [this](const ClientWindow& w) { return w.pid != m_program.pid(); });
    return windows;
}

std::optional<ClientWindow> ProgramWalk::waitForOnlyWindow(const WindowLook& look,
                                                           std::chrono::milliseconds timeout)
{
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil(
        [&] {
            windows = programWindows();
            return windows.size() == 1 && windows.front().viewable &&
                   windows.front().title == look.title &&
                   m_scale.shows(windows.front().clientArea.size(), look.designedClientArea.size());
        },
        timeout);
    if (!shown) {
        QStringList seen;
        for (const ClientWindow& window : x().clientWindows())
            seen.append(window.describe());
        qWarning("Expected the %s alone at %d %%; the program (pid %lld): %s; the window manager: "
                 "%s; the desktop shows %d windows: %s",
                 look.name, m_scale.percent(), qint64(m_program.pid()),
                 qPrintable(m_program.howItEnded()),
                 x().windowManagerRunning() ? "running" : "gone", int(seen.size()),
                 qPrintable(seen.join(QStringLiteral("; "))));
        return std::nullopt;
    }
    if (!x().syncWithWindowManager())
        return std::nullopt;
    return x().describe(windows.front().id);
}

std::optional<ClientWindow> ProgramWalk::reach(const WindowLook& target)
{
    for (const Passage& passage : Way) {
        // The first window waits for the toolkit's start.
        const std::optional<ClientWindow> window = waitForOnlyWindow(
            *passage.window, &passage == &Way.front() ? StartUpTimeout : DefaultTimeout);
        if (!window || passage.window == &target)
            return window;
        clickIn(*window, passage.click);
    }
    return std::nullopt;
}

// A new main window has drawn itself once its lid shows (the window is black
// before; a window is drawn in one go, so the rest shows with it) and its
// client area is the same in two grabs with the window manager's work done
// between them.
bool ProgramWalk::waitUntilDrawn(const ClientWindow& main)
{
    const QPoint inLid =
        m_scale.covering(PlaceholderLid.place).topLeft() + m_scale.onScreen({100, 80});
    return waitUntil([&] {
        const QImage client = grabClientArea(main);
        return client.pixel(inLid) != qRgb(0, 0, 0) && x().syncWithWindowManager() &&
               grabClientArea(main) == client;
    });
}

// Where the window's client area stands now: a window may still be settled
// by its window system after it was found (under Wine its frame moves a few
// pixels once Wine has reckoned it, late on a busy machine). Where it stood
// when found, once it is gone.
QRect ProgramWalk::clientAreaNow(const ClientWindow& window)
{
    const std::optional<ClientWindow> now = x().describe(window.id);
    return now ? now->clientArea : window.clientArea;
}

void ProgramWalk::clickIn(const ClientWindow& window, QPoint designed)
{
    x().click(clientAreaNow(window).topLeft() + m_scale.onScreen(designed));
}

QImage ProgramWalk::grabClientArea(const ClientWindow& window, const QRect& designedPart)
{
    const QRect clientArea = clientAreaNow(window);
    const QRect client(QPoint(0, 0), clientArea.size());
    const QRect area = designedPart.isNull() ? client : m_scale.covering(designedPart) & client;
    return x().grab(area.translated(clientArea.topLeft()));
}

QString OutputFile(const QString& name)
{
    return QDir(QStringLiteral(QELVARAN_E2E_OUTPUT_DIR)).filePath(name);
}

void SaveScreen(XDriver& x, const QString& prefix, const QString& suffix)
{
    QStringList parts{prefix, QString::fromLatin1(QTest::currentTestFunction())};
    if (QTest::currentDataTag())
        parts.append(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    if (!suffix.isEmpty())
        parts.append(suffix);
    const QString file = OutputFile(parts.join(u'-') + QStringLiteral(".png"));
    if (x.grabScreen().save(file))
        qInfo("The screen at the failure: %s", qPrintable(file));
}

void SaveScreenOnFailure(XDriver& x, const QString& prefix, const QString& suffix)
{
    if (QTest::currentTestFailed())
        SaveScreen(x, prefix, suffix);
}

} // namespace qelvaran::e2e
