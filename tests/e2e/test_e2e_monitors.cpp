// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The real program on a desktop of two monitors, as a laptop with a projector
// has them: Xorg with its dummy video driver, two outputs arranged with
// xrandr, openbox. Whichever monitor stands at the desktop's top-left corner,
// every window opens wholly on the primary one, at its designed place counted
// from the primary's corner, and the exit slide leaves the primary monitor
// by its own right and bottom edges, ends where they set the limits whatever
// adjoins them, then ends the program.
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/slide_trail.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using namespace qelvaran::e2e;

namespace {

// The laptop's panel, the primary monitor, and the projector beside it.
constexpr QSize Primary{1280, 1024};
constexpr QSize Projector{1024, 768};

// The step of the slide, 650 twips, is 43 and a third pixels: an edge that
// goes on until it meets a limit ends less than one step past it.
constexpr int OneStep = 44;

// The slide's limits are the right and bottom edges of the monitor the window
// stood on when it began, the primary, whatever adjoins it. How the way down
// ends depends on what lies below the primary.
enum class SlideEnd {
    // More desktop, on which the window goes on until its top is one frame
    // height below the primary's bottom edge.
    OneHeightBelow,
    // Nothing: openbox keeps the frame's lowest tenth (rounded down) on the
    // monitor, and the slide ends there once its moves make no progress.
    HeldOnThePrimary,
};

// Where the frame's top-left corner may stand when the slide has ended, in
// root coordinates: its right edge at or past the primary's, less than one
// step past it, and its top as the arrangement ends the way down.
QRect ExpectedEnd(const QRect& primary, QSize frame, SlideEnd end)
{
    const int primaryRight = primary.x() + primary.width();   // the first column past it
    const int primaryBottom = primary.y() + primary.height(); // the first row below it
    const int left = primaryRight - frame.width();
    if (end == SlideEnd::OneHeightBelow)
        return {left, primaryBottom + frame.height(), OneStep, OneStep};
    return {left, primaryBottom - frame.height() / 10, OneStep, 1};
}

QString Describe(const QRect& corners)
{
    return QStringLiteral("%1..%2,%3..%4")
        .arg(corners.left())
        .arg(corners.right())
        .arg(corners.top())
        .arg(corners.bottom());
}

} // namespace

Q_DECLARE_METATYPE(SlideEnd)

class TestE2eMonitors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsOnThePrimaryMonitor_data();
    void windowsOnThePrimaryMonitor();

private:
    XDriver& x() { return m_desktop.driver(); }
    // Runs xrandr on the desktop to its end; false with a warning when it fails.
    bool xrandr(const QStringList& arguments);

    DesktopSession m_desktop{QSize(4096, 2048), DesktopSession::Server::DummyXorg};
    ChildProcess m_program;
    ProgramWalk m_walk{m_desktop, m_program};
};

bool TestE2eMonitors::xrandr(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (program.isEmpty()) {
        qWarning("xrandr is not installed (Debian package x11-xserver-utils)");
        return false;
    }
    ChildProcess run;
    const QStringList environment =
        WithSetting(QProcessEnvironment::systemEnvironment().toStringList(),
                    QStringLiteral("DISPLAY=") + m_desktop.displayName());
    const QString log = m_desktop.scratchFile(QStringLiteral("xrandr.log"));
    if (!run.start(program, arguments, environment, log) ||
        !waitUntil([&] { return !run.running(); }) || !run.exitedWithZero()) {
        qWarning("xrandr %s: %s; %s", qPrintable(arguments.join(u' ')),
                 qPrintable(run.howItEnded()), qPrintable(run.output()));
        run.stop();
        return false;
    }
    run.stop();
    return true;
}

void TestE2eMonitors::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(QELVARAN_PROGRAM)).isExecutable(),
             "not there: " QELVARAN_PROGRAM);
    if (!m_desktop.start()) {
        // Root may do all a server needs. An ordinary user's server that ends
        // at once lacks what only this machine can give (a device, a
        // permission): the test cannot run here, which says nothing of the
        // program.
        if (geteuid() != 0 && m_desktop.serverEndedAtStart())
            QSKIP(qPrintable(QStringLiteral("Xorg with the dummy driver cannot run as this user "
                                            "here: ") +
                             m_desktop.error()));
        QFAIL(qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
    }
    // The second output offers the projector's mode and the panel's.
    for (const QSize& size : {Projector, Primary})
        QVERIFY(xrandr({QStringLiteral("--addmode"), QStringLiteral("DUMMY1"),
                        QStringLiteral("%1x%2").arg(size.width()).arg(size.height())}));
}

void TestE2eMonitors::cleanup()
{
    SaveScreenOnFailure(x(), QStringLiteral("e2e-monitors-failure"));
    m_program.stop();
}

void TestE2eMonitors::windowsOnThePrimaryMonitor_data()
{
    QTest::addColumn<QPoint>("primary");   // where the primary monitor stands
    QTest::addColumn<QPoint>("projector"); // where the other one stands
    QTest::addColumn<bool>("mirrored");    // the other showing the primary's picture
    QTest::addColumn<SlideEnd>("end");     // how the slide's way down ends

    QTest::newRow("primary at the left")
        << QPoint(0, 0) << QPoint(1280, 0) << false << SlideEnd::HeldOnThePrimary;
    QTest::newRow("primary at the right")
        << QPoint(1024, 0) << QPoint(0, 0) << false << SlideEnd::HeldOnThePrimary;
    QTest::newRow("primary at the top")
        << QPoint(0, 0) << QPoint(0, 1024) << false << SlideEnd::OneHeightBelow;
    QTest::newRow("primary below")
        << QPoint(0, 768) << QPoint(0, 0) << false << SlideEnd::HeldOnThePrimary;
    QTest::newRow("mirrored") << QPoint(0, 0) << QPoint(0, 0) << true << SlideEnd::HeldOnThePrimary;
}

void TestE2eMonitors::windowsOnThePrimaryMonitor()
{
    QFETCH(QPoint, primary);
    QFETCH(QPoint, projector);
    QFETCH(bool, mirrored);
    QFETCH(SlideEnd, end);

    const QRect primaryArea(primary, Primary);
    const QRect projectorArea(projector, mirrored ? Primary : Projector);
    const QRect desktop = primaryArea | projectorArea;
    const auto at = [](QPoint position) {
        return QStringLiteral("%1x%2").arg(position.x()).arg(position.y());
    };
    const auto mode = [](QSize size) {
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    };
    QStringList second{QStringLiteral("--output"), QStringLiteral("DUMMY1"),
                       QStringLiteral("--mode"), mode(projectorArea.size())};
    if (mirrored)
        second << QStringLiteral("--same-as") << QStringLiteral("DUMMY0");
    else
        second << QStringLiteral("--pos") << at(projector);
    QVERIFY(
        xrandr(QStringList{QStringLiteral("--fb"), mode(desktop.size()), QStringLiteral("--output"),
                           QStringLiteral("DUMMY0"), QStringLiteral("--mode"), mode(Primary),
                           QStringLiteral("--pos"), at(primary), QStringLiteral("--primary")} +
               second));
    QCOMPARE(x().screenSize(), desktop.size());
    // Openbox has taken the new monitors once it answers after the change.
    QVERIFY(x().syncWithWindowManager());

    QVERIFY(m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, m_desktop.programEnvironment()));
    // Every window on the way, and the main window once more after the
    // information window.
    std::vector<const WindowLook*> windows;
    for (const Passage& passage : Way)
        windows.push_back(passage.window);
    windows.push_back(&MainWindow);
    std::optional<ClientWindow> window;
    for (std::size_t step = 0; step < windows.size(); ++step) {
        const WindowLook& look = *windows[step];
        window = m_walk.waitForOnlyWindow(look, step == 0 ? StartUpTimeout : DefaultTimeout);
        QVERIFY2(window, look.name);
        qInfo("%s: client area at %d,%d", look.name, window->clientArea.x(),
              window->clientArea.y());
        QCOMPARE(window->clientArea, look.designedClientArea.translated(primary));
        QVERIFY(primaryArea.contains(window->clientArea));
        if (step < Way.size())
            m_walk.clickIn(*window, Way[step].click);
    }

    x().watchFrame(window->id);
    m_walk.clickIn(*window, ExitPicture.click);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program still runs after the exit picture was clicked");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
    const std::vector<QRect> trail = x().frameTrail(window->id);
    qInfo("%s", qPrintable(DescribeTrail(trail)));
    const QString fault = SlideOutFault(trail, primaryArea, {OneStep});
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + DescribeTrail(trail)));
    const QRect expected = ExpectedEnd(primaryArea, trail.front().size(), end);
    const QPoint ended = trail.back().topLeft();
    QVERIFY2(expected.contains(ended),
             qPrintable(QStringLiteral("the slide ended with the frame at %1,%2, not at %3; %4")
                            .arg(ended.x())
                            .arg(ended.y())
                            .arg(Describe(expected), DescribeTrail(trail))));
}

QTEST_GUILESS_MAIN(TestE2eMonitors)
#include "test_e2e_monitors.moc"
