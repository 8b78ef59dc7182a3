// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The real program in each kind of Linux session: a Wayland session with
// XWayland (weston, headless), where it runs on X11; a Wayland session
// without XWayland (weston shown on a private Xvfb display, so that the test
// can give it input), where it runs natively and the user's way through the
// windows still ends the program; and no display at all.
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/unserved_display.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/weston_session.h"
#include "tests/e2e/x_driver.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace qelvaran::e2e;

namespace {

// Without a display the program ends at once; this bounds a hang only.
constexpr std::chrono::milliseconds NoDisplayTimeout{10'000};

// The number of times each of the texts occurs, the smallest.
int TimesSaid(const QString& output, const QStringList& texts)
{
    int fewest = INT_MAX;
    for (const QString& text : texts)
        fewest = std::min(fewest, int(output.count(text)));
    return fewest;
}

// A window of the program on the nested compositor's output: its size, and
// where to click in it to go on.
struct NativeStep {
    const char* name;
    QSize size;
    QPoint click;
};

// The user's way from the start window through the information window back
// to a main window, and out through its exit picture.
std::vector<NativeStep> NativeWay()
{
    std::vector<NativeStep> steps;
    for (const Passage& passage : Way)
        steps.push_back(
            {passage.window->name, passage.window->designedClientArea.size(), passage.click});
    steps.push_back({"main window again", MainWindow.designedClientArea.size(), ExitPicture.click});
    return steps;
}

// The pointer is kept in the output's top left corner, where no window of
// the program reaches; the compositor draws it there.
constexpr QRect PointerCorner{0, 0, 48, 48};

// The bounding box of what is drawn over the compositor's black background,
// the pointer left out.
QRect Drawn(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) > 0 &&
                !PointerCorner.contains(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// True when the window is drawn where expected: as wide, within its
// rectangle, and no more than a few dark rows short of its height.
bool ShownAt(const QRect& drawn, const QRect& expected)
{
    constexpr int DarkRows = 16;
    return drawn.width() == expected.width() && expected.contains(drawn) &&
           drawn.height() >= expected.height() - DarkRows;
}

// True when a window of the designed width fills the whole output, its
// client area from the top left: drawn everywhere, nothing but one background
// colour right of the designed width and, where it is wider than the window
// before it, something drawn right of that one's width, so that the window
// before, still on show, is never taken for it. A window of its own size
// clips its pictures; over the output they show whole: below the designed
// height (the tree), and a few columns past the designed width (the banner's
// last column), which the widths leave room for.
bool FillsOutput(const QImage& output, int designedWidth, int widthBefore)
{
    constexpr int PictureOverhang = 8;
    if (Drawn(output) != output.rect())
        return false;
    const QRgb background = output.pixel(output.width() - 1, output.height() - 1);
    bool beyondBefore = false;
    for (int y = 0; y < output.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(output.constScanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            if (line[x] == background)
                continue;
            if (x >= designedWidth + PictureOverhang)
                return false;
            beyondBefore = beyondBefore || x >= widthBefore + PictureOverhang;
        }
    }
    return beyondBefore || designedWidth <= widthBefore;
}

// A connection to the session's XWayland once it accepts one, else none.
std::unique_ptr<XDriver> ConnectToXWayland(const WestonSession& weston)
{
    std::unique_ptr<XDriver> x;
    waitUntil([&] { return (x = XDriver::connect(weston.xwaylandDisplay())) != nullptr; },
              StartUpTimeout);
    return x;
}

} // namespace

class TestE2eSessions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noDisplay_data();
    void noDisplay();
    void waylandSessionRunsOnXWayland();
    void runsNativelyOnWayland_data();
    void runsNativelyOnWayland();
    void nativeWaylandWayToExit();

private:
    QTemporaryDir m_scratch;
    UnservedDisplay m_unservedDisplay;
};

void TestE2eSessions::initTestCase()
{
    QVERIFY2(!m_unservedDisplay.name().isEmpty(), qPrintable(m_unservedDisplay.error()));
}

void TestE2eSessions::noDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("nothing set") << QStringList{};
    QTest::newRow("Wayland session, no compositor")
        << QStringList{QStringLiteral("XDG_SESSION_TYPE=wayland")};
    QTest::newRow("DISPLAY without a server")
        << QStringList{QStringLiteral("DISPLAY=") + m_unservedDisplay.name()};
    QTest::newRow("X11 chosen") << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    QTest::newRow("Wayland then X11 chosen") << QStringList{
        QStringLiteral("QT_QPA_PLATFORM=wayland;xcb"), QStringLiteral("WAYLAND_DISPLAY=wayland-7")};
}

// Started from a console or over ssh without forwarding: one message in both
// languages, status 1, no abort.
void TestE2eSessions::noDisplay()
{
    QFETCH(QStringList, environment);
    QVERIFY(m_scratch.isValid());
    const QTemporaryDir runtime; // no compositor's socket in it
    QVERIFY(runtime.isValid());
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    environment << QStringLiteral("PATH=") + system.value(QStringLiteral("PATH"))
                << QStringLiteral("HOME=") + system.value(QStringLiteral("HOME"))
                << QStringLiteral("LC_ALL=C.UTF-8")
                << QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
    const QString log =
        m_scratch.filePath(QStringLiteral("no-display-%1.log").arg(QTest::currentDataTag()));

    ChildProcess program;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(program.start(QStringLiteral(QELVARAN_PROGRAM), {}, environment, log));
    QVERIFY2(waitUntil([&] { return !program.running(); }, NoDisplayTimeout),
             "the program went on without a display");
    qInfo("Ended after %lld ms: %s", clock.elapsed(), qPrintable(program.howItEnded()));
    const QString output = program.output();
    QVERIFY2(program.howItEnded() == QStringLiteral("exited with 1"),
             qPrintable(program.howItEnded() + u'\n' + output));
    QCOMPARE(TimesSaid(output, NoDisplayMessage), 1);
    QVERIFY2(!output.contains(QStringLiteral("Reinstalling")), qPrintable(output));
}

// A Wayland session with XWayland and nothing chosen: the start window is an
// X11 window on XWayland's display, and the program says nothing of Wayland.
void TestE2eSessions::waylandSessionRunsOnXWayland()
{
    WestonSession weston;
    QVERIFY2(weston.startHeadlessWithXWayland(), qPrintable(weston.error()));
    const std::unique_ptr<XDriver> x = ConnectToXWayland(weston);
    QVERIFY2(x, "XWayland did not accept a connection");

    const QString log = m_scratch.filePath(QStringLiteral("xwayland.log"));
    ChildProcess program;
    QVERIFY(program.start(QStringLiteral(QELVARAN_PROGRAM), {}, weston.programEnvironment(), log));
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil(
        [&] {
            windows = x->windowsOfProcess(program.pid());
            return std::any_of(windows.begin(), windows.end(), [](const ClientWindow& window) {
                return window.viewable && window.title == StartWindow.title;
            });
        },
        StartUpTimeout);
    QVERIFY2(shown, qPrintable(QStringLiteral("no start window on %1 (%2); its output: %3")
                                   .arg(weston.xwaylandDisplay(), program.howItEnded(),
                                        program.output())));
    QVERIFY(program.running());
    QCOMPARE(TimesSaid(program.output(), WaylandLimitsMessage), 0);
}

void TestE2eSessions::runsNativelyOnWayland_data()
{
    QTest::addColumn<QString>("setting");
    // The user's choice stands, although XWayland is there.
    QTest::newRow("Wayland chosen") << QStringLiteral("QT_QPA_PLATFORM=wayland");
    // X11 is preferred only while its server answers.
    QTest::newRow("X server gone") << QStringLiteral("DISPLAY=") + m_unservedDisplay.name();
}

// The program runs on Wayland, shows nothing through XWayland, and says once
// what the session does not allow.
void TestE2eSessions::runsNativelyOnWayland()
{
    QFETCH(QString, setting);
    WestonSession weston;
    QVERIFY2(weston.startHeadlessWithXWayland(), qPrintable(weston.error()));
    const std::unique_ptr<XDriver> x = ConnectToXWayland(weston);
    QVERIFY2(x, "XWayland did not accept a connection");

    const QString log =
        m_scratch.filePath(QStringLiteral("native-%1.log").arg(QTest::currentDataTag()));
    ChildProcess program;
    QVERIFY(program.start(QStringLiteral(QELVARAN_PROGRAM), {},
                          WithSetting(weston.programEnvironment(), setting), log));
    // The message comes once the toolkit runs on Wayland, before the first
    // window is shown.
    QVERIFY2(waitUntil([&] { return TimesSaid(program.output(), WaylandLimitsMessage) > 0; },
                       StartUpTimeout),
             qPrintable(program.howItEnded() + u'\n' + program.output()));
    // Time for a window to reach the X display, were it shown there.
    QTest::qWait(1000);
    QVERIFY2(program.running(), qPrintable(program.howItEnded() + u'\n' + program.output()));
    QCOMPARE(int(x->windowsOfProcess(program.pid()).size()), 0);
    QCOMPARE(TimesSaid(program.output(), WaylandLimitsMessage), 1);
}

// A Wayland session without XWayland: the program runs natively; clicked
// through from the start window to the exit, it ends with status 0.
void TestE2eSessions::nativeWaylandWayToExit()
{
    DesktopSession desktop;
    QVERIFY2(desktop.start(), qPrintable(desktop.error()));
    WestonSession weston;
    QVERIFY2(weston.startNested(desktop.displayName()), qPrintable(weston.error()));
    // The compositor's output is its window on the X display.
    QPoint output;
    QVERIFY2(waitUntil(
                 [&] {
                     for (const ClientWindow& window : desktop.driver().clientWindows()) {
                         if (window.viewable &&
                             window.clientArea.size() == WestonSession::NestedOutputSize) {
                             output = window.clientArea.topLeft();
                             return true;
                         }
                     }
                     return false;
                 },
                 StartUpTimeout),
             qPrintable(weston.log()));
    const QPoint away = output + PointerCorner.topLeft();

    const QString log = m_scratch.filePath(QStringLiteral("native-wayland.log"));
    ChildProcess program;
    QVERIFY(program.start(QStringLiteral(QELVARAN_PROGRAM), {}, weston.programEnvironment(), log));
    int widthBefore = 0;
    for (const NativeStep& step : NativeWay()) {
        // The kiosk shell gives every window the whole output. Qt 6.4 keeps a
        // window's fixed size, and the shell centres it on the output; Qt 6.8
        // takes the output's size, and the window's client area fills it from
        // the top left.
        const QPoint centred((WestonSession::NestedOutputSize.width() - step.size.width()) / 2,
                             (WestonSession::NestedOutputSize.height() - step.size.height()) / 2);
        const QRect expected(centred, step.size);
        QPoint place;
        QRect drawn;
        const bool shown = waitUntil(
            [&] {
                desktop.driver().movePointer(away);
                const QImage screen =
                    desktop.driver().grab(QRect(output, WestonSession::NestedOutputSize));
                drawn = Drawn(screen);
                if (ShownAt(drawn, expected)) {
                    place = centred;
                    return true;
                }
                if (FillsOutput(screen, step.size.width(), widthBefore)) {
                    place = QPoint(0, 0);
                    return true;
                }
                return false;
            },
            StartUpTimeout);
        if (!shown) {
            SaveScreen(desktop.driver(), QStringLiteral("e2e-sessions-failure"));
            QFAIL(
                qPrintable(QStringLiteral("the %1 did not show at %2,%3 %4x%5, nor over the whole "
                                          "output from its top left (drawn: %6,%7 %8x%9; %10); "
                                          "its output: %11")
                               .arg(QLatin1String(step.name))
                               .arg(expected.x())
                               .arg(expected.y())
                               .arg(expected.width())
                               .arg(expected.height())
                               .arg(drawn.x())
                               .arg(drawn.y())
                               .arg(drawn.width())
                               .arg(drawn.height())
                               .arg(program.howItEnded(), program.output())));
        }
        qInfo("The %s shows %s", step.name,
              place == centred ? "centred at its own size" : "over the whole output");
        widthBefore = step.size.width();
        desktop.driver().click(output + place + step.click);
    }
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(waitUntil([&] { return !program.running(); }, SlideOutTimeout),
             "the slide did not end the program");
    qInfo("The exit picture ended the program %lld ms after the click: %s", clock.elapsed(),
          qPrintable(program.howItEnded()));
    QVERIFY2(program.exitedWithZero(), qPrintable(program.howItEnded() + u'\n' + program.output()));
    QCOMPARE(TimesSaid(program.output(), WaylandLimitsMessage), 1);
}

QTEST_GUILESS_MAIN(TestE2eSessions)
#include "test_e2e_sessions.moc"
