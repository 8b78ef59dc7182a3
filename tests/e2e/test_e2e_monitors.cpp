// The real program on a desktop of two monitors, as a laptop with a projector
// has them: Xorg with its dummy video driver, two outputs arranged with
// xrandr, openbox. Whichever monitor stands at the desktop's top-left corner,
// every window opens wholly on the primary one, at its designed place counted
// from the primary's corner, and the exit slide leaves the primary monitor
// by its own right and bottom edges, then ends the program.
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

// The step of the slide, 650 twips, is 43 and a third pixels: the frame's
// right edge turns down less than one step past the monitor's, not across
// the neighbour.
constexpr int OneStep = 44;

} // namespace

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

    QTest::newRow("primary at the left") << QPoint(0, 0) << QPoint(1280, 0) << false;
    QTest::newRow("primary at the right") << QPoint(1024, 0) << QPoint(0, 0) << false;
    QTest::newRow("primary at the top") << QPoint(0, 0) << QPoint(0, 1024) << false;
    QTest::newRow("primary below") << QPoint(0, 768) << QPoint(0, 0) << false;
    QTest::newRow("mirrored") << QPoint(0, 0) << QPoint(0, 0) << true;
}

void TestE2eMonitors::windowsOnThePrimaryMonitor()
{
    QFETCH(QPoint, primary);
    QFETCH(QPoint, projector);
    QFETCH(bool, mirrored);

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
    const QString fault = SlideOutFault(trail, primaryArea, {OneStep, true});
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + DescribeTrail(trail)));
}

QTEST_GUILESS_MAIN(TestE2eMonitors)
#include "test_e2e_monitors.moc"
