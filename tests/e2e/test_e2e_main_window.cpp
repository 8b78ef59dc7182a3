// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The real program on a real desktop: qelvaran runs on a private Xvfb display
// under openbox, is driven with XTest input and judged by what the window
// manager reports and what the screen shows.
//
// The same walk runs the Windows program under Wine when QELVARAN_E2E_WINE
// names Wine's loader and QELVARAN_E2E_WINE_PROGRAM the installed
// Qelvaran.exe (with WINEPREFIX set): Wine shows its windows as X11 windows on
// the same desktop. It walks a build for another processor (arm64) under
// user-mode emulation when QELVARAN_E2E_EMULATOR names the emulator and
// QELVARAN_E2E_EMULATED_PROGRAM the program it runs.
//
// The walk runs at any scale of the screen: QELVARAN_E2E_SCALE_PERCENT (100
// when not set) says how large the program is to draw, such as the display
// scale of the Wine prefix (Windows' LogPixels: 144 dots per inch is 150), or
// QT_SCALE_FACTOR given with it to the Linux program. Every place and size
// below is designed, at 100 %; the test brings it to the screen's pixels, on a
// desktop as much larger.
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/pixels.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/screen_scale.h"
#include "tests/e2e/slide_trail.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wine_server.h"
#include "tests/e2e/x_driver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>

using namespace qelvaran::e2e;

namespace {

ScreenScale ScaleUnderTest()
{
    bool given = false;
    const int percent = qEnvironmentVariableIntValue("QELVARAN_E2E_SCALE_PERCENT", &given);
    return ScreenScale(given ? percent : 100);
}

const ScreenScale Scale = ScaleUnderTest();

// The program under test: the Linux build, the Windows build under Wine, or
// a Linux build for another processor under an emulator.
struct ProgramCommand {
    QString program;
    QStringList arguments;
    bool underWine = false;
    bool underEmulator = false; // which runs the first argument
};

ProgramCommand CommandUnderTest()
{
    const QString wine = qEnvironmentVariable("QELVARAN_E2E_WINE");
    if (!wine.isEmpty())
        return {wine, {qEnvironmentVariable("QELVARAN_E2E_WINE_PROGRAM")}, true, false};
    const QString emulator = qEnvironmentVariable("QELVARAN_E2E_EMULATOR");
    if (!emulator.isEmpty())
        return {emulator, {qEnvironmentVariable("QELVARAN_E2E_EMULATED_PROGRAM")}, false, true};
    return {QStringLiteral(QELVARAN_PROGRAM), {}, false, false};
}

// Under Wine a framed window's frame is reckoned by Windows' metrics and
// drawn by openbox, which differ at the sides: measured, the client area of a
// framed window stands 4 pixels right of where X11 shows it at 100 % (5 at
// 150 %), its size and its top exact.
constexpr int WineFrameSlack = 4;

// How far a client area may stand from its designed place, in the screen's
// pixels. At a scale with a fraction, the frame's parts are whole pixels of
// the toolkit's and the window manager's placement rounds half to even: a
// pixel either way.
int PositionSlack(bool underWine)
{
    const int rounding = Scale.isWhole() ? 0 : 1;
    return rounding + (underWine ? qCeil(WineFrameSlack * Scale.factor()) : 0);
}

bool PlacedAsDesigned(const QRect& clientArea, const QRect& designed, int slack)
{
    const QPoint offset = clientArea.topLeft() - Scale.onScreen(designed.topLeft());
    return Scale.shows(clientArea.size(), designed.size()) && std::abs(offset.x()) <= slack &&
           std::abs(offset.y()) <= slack;
}

int StepTo(const WindowLook& window)
{
    const auto found = std::find_if(
        Way.begin(), Way.end(), [&](const Passage& passage) { return passage.window == &window; });
    return int(found - Way.begin());
}

// The exit picture's part inside the main window's client area.
const QRect ExitPictureInside =
    ExitPicture.place & QRect(QPoint(0, 0), MainWindow.designedClientArea.size());

// The cases that start the program themselves, with settings of their own,
// once they know they apply: init() starts it for every other case.
bool StartsTheProgramItself(const char* testFunction)
{
    const QLatin1String function(testFunction);
    return function == QLatin1String("launchTimeAnswersForTheFirstWindow") ||
           function == QLatin1String("introductionTextEndsAboveTheEnterPicture");
}

// Three of the markers over the tree's flowers, by list row.
constexpr std::array<MarkerLook, 3> Markers{AdamMarker, JobMarker, AbrahamMarker};
constexpr int Adam = 0;
constexpr int Job = 1;
constexpr int Abraham = 2;
constexpr int NoMarker = -1;

constexpr int RingSideCount = 4;

// A plain window standing for another application, over the main window's
// right part and sticking out to its right (on the screen at 100 %).
const QRect OtherApplicationArea{400, 200, 600, 400};
const QColor OtherApplicationColour{255, 0, 255};
constexpr QPoint InBothWindows{600, 300}; // root coordinates
constexpr QPoint InOtherWindowOnly{900, 300};

bool RedAlong(const QImage& image, QPoint from, QPoint step, int count)
{
    for (QPoint point = from; count-- > 0; point += step) {
        if (image.valid(point) && image.pixel(point) == RingRed)
            return true;
    }
    return false;
}

// How many sides of the rectangle (designed) show a ring: pure red on one of
// its midlines within the quarter nearest that side.
int RingSides(const QImage& image, const QRect& designed)
{
    const QRect rectangle = Scale.covering(designed);
    const int middleX = rectangle.center().x();
    const int middleY = rectangle.center().y();
    const int reachX = rectangle.width() / 4;
    const int reachY = rectangle.height() / 4;
    return int(RedAlong(image, {rectangle.left(), middleY}, {1, 0}, reachX)) +
           int(RedAlong(image, {rectangle.right(), middleY}, {-1, 0}, reachX)) +
           int(RedAlong(image, {middleX, rectangle.top()}, {0, 1}, reachY)) +
           int(RedAlong(image, {middleX, rectangle.bottom()}, {0, -1}, reachY));
}

// True when the marker of that index, and no other, shows its ring (none
// for NoMarker).
bool OnlyRing(const QImage& image, int chosen)
{
    for (int i = 0; i < int(Markers.size()); ++i) {
        const int expected = i == chosen ? RingSideCount : 0;
        if (RingSides(image, Markers[std::size_t(i)].place) != expected)
            return false;
    }
    return true;
}

QString DescribeRings(const QImage& image)
{
    QStringList sides;
    for (const MarkerLook& marker : Markers)
        sides.append(QStringLiteral("%1: %2 of 4 sides red")
                         .arg(QLatin1String(marker.name))
                         .arg(RingSides(image, marker.place)));
    return sides.join(QStringLiteral("; "));
}

// The share of pixels that differ by more than a few shades in a channel
// (decoders of JPEG differ by a shade or two), all of them when the sizes do.
double DifferentShare(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size() || shown.isNull())
        return 1.0;
    return double(DifferentPixels(shown, expected, 4)) / (shown.width() * shown.height());
}

// The tree picture in the screen's pixels, made from one of its two drawings:
// the one of 100 % (ratio 1) or its twin of 200 % (ratio 2), as drawn where
// the scale is theirs, smoothly resampled otherwise.
QImage TreeOnScreen(int ratio)
{
    const QImage drawing =
        AssetPicture(PictureFile(QLatin1String(TreePicture), ratio), QImage::Format_RGB32);
    if (qFuzzyCompare(qreal(ratio), Scale.factor()))
        return drawing;
    const QSize designed = drawing.size() / ratio;
    return drawing.scaled(qRound(designed.width() * Scale.factor()),
                          qRound(designed.height() * Scale.factor()), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

} // namespace

class TestE2eMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAppearsAloneInAboveBand_data();
    void windowAppearsAloneInAboveBand();
    void launchTimeAnswersForTheFirstWindow();
    void introductionTextEndsAboveTheEnterPicture_data();
    void introductionTextEndsAboveTheEnterPicture();
    void anotherApplicationActivatedLaterStaysBelow();
    void treeIsDrawnForTheScreen();
    void choosingProphetRingsHisMarker_data();
    void choosingProphetRingsHisMarker();
    void fontPicturesChangeTheBiography();
    void informationWindowLeadsBackToFreshMainWindow();
    void exitPictureSlidesWindowOutAndEnds();
    void closingThroughWindowManagerEndsWithoutSlide_data();
    void closingThroughWindowManagerEndsWithoutSlide();
    void keyboardWalk_data();
    void keyboardWalk();

private:
    XDriver& x() { return m_desktop.driver(); }
    // Starts the program with the desktop's environment and these settings
    // (NAME=value) besides.
    bool startProgram(const QStringList& settings = {});
    QString outputFile(const QString& name) const;
    // Waits until the window is the active one, and the window manager has
    // done with the focus.
    bool becomesActive(const ClientWindow& window);

    DesktopSession m_desktop{QSize(qRound(1280 * Scale.factor()), qRound(1024 * Scale.factor()))};
    const ProgramCommand m_command = CommandUnderTest();
    ChildProcess m_program;
    ProgramWalk m_walk{m_desktop, m_program, Scale};
    WindowId m_otherApplication = 0;
};

void TestE2eMainWindow::initTestCase()
{
    QVERIFY2(QFileInfo(m_command.program).isExecutable(),
             qPrintable(QStringLiteral("not there: ") + m_command.program));
    if (m_command.underEmulator) {
        const QString emulated = m_command.arguments.constFirst();
        QVERIFY2(QFileInfo(emulated).isExecutable(),
                 qPrintable(QStringLiteral("not there: ") + emulated));
    }
    QVERIFY2(m_desktop.start(),
             qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
    if (m_command.underWine) {
        const QString trouble = EndWineServer(m_command.program, m_desktop.programEnvironment());
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    }
}

// Every case starts the program afresh. A case that skips does so before any
// start: a program stopped while it is still starting is a start no user
// makes, and under Wine it would leave its prefix to the next one half made.
void TestE2eMainWindow::init()
{
    if (!StartsTheProgramItself(QTest::currentTestFunction()))
        QVERIFY(startProgram());
}

bool TestE2eMainWindow::startProgram(const QStringList& settings)
{
    QStringList environment = m_desktop.programEnvironment();
    for (const QString& setting : settings)
        environment = WithSetting(environment, setting);
    return m_program.start(m_command.program, m_command.arguments, environment);
}

void TestE2eMainWindow::cleanup()
{
    SaveScreenOnFailure(x(), QStringLiteral("e2e-failure"),
                        Scale.percent() != 100 ? QString::number(Scale.percent()) : QString());
    if (m_otherApplication) {
        x().destroyWindow(m_otherApplication);
        m_otherApplication = 0;
    }
    const bool started = m_program.pid() != 0;
    m_program.stop();
    // Under Wine the next start finds the prefix as this one found it: the
    // prefix's server, and the desktop it holds, have ended.
    if (started && m_command.underWine) {
        const QString trouble = EndWineServer(m_command.program, m_desktop.programEnvironment());
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    }
}

// Files of a walk at another scale than 100 % carry it in their names.
QString TestE2eMainWindow::outputFile(const QString& name) const
{
    QString file = name;
    if (Scale.percent() != 100)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("-%1").arg(Scale.percent()));
    return OutputFile(file);
}

void TestE2eMainWindow::windowAppearsAloneInAboveBand_data()
{
    QTest::addColumn<int>("step"); // on the way
    for (std::size_t step = 0; step < Way.size(); ++step)
        QTest::newRow(Way[step].window->name) << int(step);
}

void TestE2eMainWindow::windowAppearsAloneInAboveBand()
{
    QFETCH(int, step);
    const WindowLook& look = *Way[std::size_t(step)].window;

    const std::optional<ClientWindow> window = m_walk.reach(look);
    QVERIFY(window);
    QCOMPARE(x().clientWindows().size(), std::size_t(1));
    std::optional<ClientWindow> now;
    const bool placed = waitUntil([&] {
        now = x().describe(window->id);
        return now && PlacedAsDesigned(now->clientArea, look.designedClientArea,
                                       PositionSlack(m_command.underWine));
    });
    QVERIFY2(placed, qPrintable(now ? now->describe() : QStringLiteral("the window is gone")));
    QVERIFY2(now->states.contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
             qPrintable(now->describe()));
}

bool TestE2eMainWindow::becomesActive(const ClientWindow& window)
{
    // Once the window manager has done with the focus: a key typed while it
    // still moves the focus to a new window would go elsewhere, for anyone.
    return waitUntil(
        [&] { return x().activeWindow() == window.id && x().syncWithWindowManager(); });
}

// Started by a launcher that follows the startup notification rules, the
// first window is the active one, by one request of the program's that
// answers the launch: its time is the launch's, and the window names the
// launch. The placement asks for nothing itself.
void TestE2eMainWindow::launchTimeAnswersForTheFirstWindow()
{
    if (m_command.underWine)
        QSKIP("the startup notification is X11's; Wine shows the Windows program's windows "
              "itself");
    const unsigned long launchTime = x().serverTime();
    const QString startupId = QStringLiteral("qelvaran-e2e-%1_TIME%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(launchTime);
    QVERIFY(startProgram({QStringLiteral("DESKTOP_STARTUP_ID=") + startupId}));
    const std::optional<ClientWindow> start = m_walk.reach(StartWindow);
    QVERIFY(start);
    QVERIFY2(becomesActive(*start), "the start window is not the active one");
    QCOMPARE(x().textProperty(start->id, "_NET_STARTUP_ID"), startupId);
    std::vector<ActivationRequest> requests = x().activationRequests();
    std::erase_if(requests, [&](const ActivationRequest& r) { return r.window != start->id; });
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests.front().source, 1L);
    QCOMPARE(requests.front().timestamp, launchTime);
}

void TestE2eMainWindow::introductionTextEndsAboveTheEnterPicture_data()
{
    QTest::addColumn<QStringList>("settings"); // the program's environment besides
    QTest::newRow("as installed") << QStringList{};
    // As a desktop's Xft.dpi sets it with the toolkit's own scaling off.
    QTest::newRow("font DPI 120, toolkit scaling off") << QStringList{
        QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=120")};
    QTest::newRow("font DPI 144, toolkit scaling off") << QStringList{
        QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=144")};
    // A machine without the design face: the program's own copy serves.
    QTest::newRow("without Lateef") << QStringList{
        QStringLiteral("FONTCONFIG_FILE=" QELVARAN_TESTS_DIR "/fontconfig/without-lateef.conf")};
}

// Nothing of the text is hidden under the Enter picture: the lines are
// centred and wider than the picture, so a line at its height would show on
// either side of it. The box is plain there, from the picture's top down.
void TestE2eMainWindow::introductionTextEndsAboveTheEnterPicture()
{
    QFETCH(QStringList, settings);
    if (!settings.isEmpty() && m_command.underWine)
        QSKIP("the desktop's font settings are the X11 program's; the Windows program "
              "carries its face");
    QVERIFY(startProgram(settings));
    const std::optional<ClientWindow> introduction = m_walk.reach(IntroductionWindow);
    QVERIFY(introduction);
    const QRect inside = Scale.within(IntroductionTextInside);
    const QRect enterPicture = Scale.covering(IntroductionEnterPictureArea);
    // The first line is short and centred: the box's corner is its background.
    const QPoint corner = inside.topLeft();
    QImage shot;
    QVERIFY2(waitUntil([&] {
                 shot = m_walk.grabClientArea(*introduction);
                 const QRect text(inside.topLeft(), QPoint(inside.right(), enterPicture.top() - 1));
                 bool drawn = false;
                 for (int y = text.top(); y <= text.bottom() && !drawn; ++y) {
                     for (int x = text.left(); x <= text.right() && !drawn; ++x)
                         drawn = shot.pixel(x, y) != shot.pixel(corner);
                 }
                 return drawn && shot == m_walk.grabClientArea(*introduction);
             }),
             "the introduction window shows no text");
    if (settings.isEmpty())
        QVERIFY(shot.save(outputFile(QStringLiteral("e2e-introduction-window.png"))));

    const QRgb background = shot.pixel(corner);
    QStringList marked;
    for (int y = enterPicture.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!enterPicture.contains(x, y) && shot.pixel(x, y) != background)
                marked.append(QStringLiteral("%1,%2").arg(x).arg(y));
        }
    }
    QVERIFY2(
        marked.isEmpty(),
        qPrintable(QStringLiteral("text beside the Enter picture at %1 of its pixels, first at %2")
                       .arg(marked.size())
                       .arg(marked.value(0))));
}

void TestE2eMainWindow::anotherApplicationActivatedLaterStaysBelow()
{
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    // The main window's part of the patch, once it has drawn itself.
    QVERIFY2(m_walk.waitUntilDrawn(*main), "the main window did not draw itself");
    const QRect patch(Scale.onScreen(InBothWindows), QSize(16, 16) * Scale.factor());
    const QImage mainAlone = x().grab(patch);

    m_otherApplication =
        x().createPlainWindow(Scale.covering(OtherApplicationArea), OtherApplicationColour,
                              QStringLiteral("Another application"));
    QVERIFY(waitUntil([&] {
        const auto managed = x().stackingOrder();
        const auto other = x().describe(m_otherApplication);
        return other && other->viewable &&
               std::find(managed.begin(), managed.end(), m_otherApplication) != managed.end();
    }));
    x().activateWindow(m_otherApplication);
    QVERIFY2(waitUntil([&] { return x().activeWindow() == m_otherApplication; }),
             "the window manager did not activate the other application's window");
    QVERIFY(x().syncWithWindowManager());

    const std::vector<WindowId> stacking = x().stackingOrder();
    const auto mainPlace = std::find(stacking.begin(), stacking.end(), main->id);
    const auto otherPlace = std::find(stacking.begin(), stacking.end(), m_otherApplication);
    QVERIFY(mainPlace != stacking.end() && otherPlace != stacking.end());
    QVERIFY2(mainPlace > otherPlace, "the other application's window is stacked above");

    // The screen agrees: the other window shows where it is alone, and the
    // main window where both are.
    QVERIFY(waitUntil([&] {
        return x().grab({Scale.onScreen(InOtherWindowOnly), QSize(1, 1)}).pixelColor(0, 0) ==
               OtherApplicationColour;
    }));
    QVERIFY2(waitUntil([&] { return x().grab(patch) == mainAlone; }),
             "the other application's window shows where the main window lies over it");
}

// The tree's open top is drawn for the screen: at 100 % the picture as it
// is, at 200 % its twin as drawn, in between the twin brought to the
// screen's pixels; never the picture of 100 % enlarged, which is much
// further from it than decoders differ.
void TestE2eMainWindow::treeIsDrawnForTheScreen()
{
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    const QRect open = Scale.covering(OpenTree) & QRect(QPoint(0, 0), main->clientArea.size());
    const QImage dense =
        Scale.percent() > 100 ? TreeOnScreen(2).copy(open) : TreeOnScreen(1).copy(open);
    QImage shown;
    const bool drawn = waitUntil([&] {
        shown = m_walk.grabClientArea(*main, OpenTree);
        return DifferentShare(shown, dense) < 0.01;
    });
    QVERIFY2(drawn, qPrintable(QStringLiteral("%1 % of the open tree's pixels differ from the "
                                              "drawing for %2 %")
                                   .arg(DifferentShare(shown, dense) * 100)
                                   .arg(Scale.percent())));
    qInfo("The open tree at %d %%: %.3f %% of its pixels differ from its drawing", Scale.percent(),
          DifferentShare(shown, dense) * 100);
    if (Scale.percent() > 100) {
        const QImage enlarged = TreeOnScreen(1).copy(open);
        qInfo("and %.3f %% from the picture of 100 %% enlarged",
              DifferentShare(shown, enlarged) * 100);
        QVERIFY2(DifferentShare(shown, enlarged) > 0.1,
                 qPrintable(QStringLiteral("the open tree is the picture of 100 % enlarged: "
                                           "%1 % of its pixels differ from it")
                                .arg(DifferentShare(shown, enlarged) * 100)));
    }
    QVERIFY(shown.save(outputFile(QStringLiteral("e2e-open-tree.png"))));
}

void TestE2eMainWindow::choosingProphetRingsHisMarker_data()
{
    QTest::addColumn<QStringList>("keys"); // pressed after a click on the first row
    QTest::addColumn<int>("chosen");       // index in Markers
    QTest::addColumn<bool>("screenshot");

    const QString down = QStringLiteral("Down");
    const QString up = QStringLiteral("Up");
    QTest::newRow("click on the first row") << QStringList{} << Adam << false;
    QTest::newRow("Down") << QStringList{down} << Job << false;
    QTest::newRow("Down Down") << QStringList{down, down} << Abraham << true;
    QTest::newRow("Down Down Up") << QStringList{down, down, up} << Job << false;
}

void TestE2eMainWindow::choosingProphetRingsHisMarker()
{
    QFETCH(QStringList, keys);
    QFETCH(int, chosen);
    QFETCH(bool, screenshot);

    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    QImage shot;
    const auto ringsOnly = [&](int marker) {
        shot = m_walk.grabClientArea(*main);
        return OnlyRing(shot, marker);
    };

    m_walk.clickIn(*main, FirstListRow);
    QVERIFY2(waitUntil([&] { return ringsOnly(Adam); }), qPrintable(DescribeRings(shot)));
    if (!keys.isEmpty()) {
        // The click gave the list the focus; the keys go where the focus is.
        QVERIFY2(waitUntil([&] { return x().activeWindow() == main->id; }),
                 "the click did not activate the main window");
        for (const QString& key : keys)
            x().pressKey(key);
        QVERIFY2(waitUntil([&] { return ringsOnly(chosen); }), qPrintable(DescribeRings(shot)));
    }
    if (screenshot)
        QVERIFY(shot.save(outputFile(QStringLiteral("e2e-main-window.png"))));
}

void TestE2eMainWindow::fontPicturesChangeTheBiography()
{
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    m_walk.clickIn(*main, FirstListRow);
    QVERIFY(waitUntil([&] { return OnlyRing(m_walk.grabClientArea(*main), Adam); }));
    // The choice took the lid away and put the two pictures in its place.
    QVERIFY(x().syncWithWindowManager());
    const QImage chosen = m_walk.grabClientArea(*main, BiographyArea);

    m_walk.clickIn(*main, EnlargePicture.click);
    QImage enlarged;
    QVERIFY2(waitUntil([&] {
                 enlarged = m_walk.grabClientArea(*main, BiographyArea);
                 return enlarged != chosen;
             }),
             "the enlarge picture left the biography as it was");
    m_walk.clickIn(*main, ShrinkPicture.click);
    QVERIFY2(waitUntil([&] { return m_walk.grabClientArea(*main, BiographyArea) != enlarged; }),
             "the shrink picture left the biography as it was");
    QVERIFY(OnlyRing(m_walk.grabClientArea(*main), Adam));
}

void TestE2eMainWindow::informationWindowLeadsBackToFreshMainWindow()
{
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    // The lid as a new main window shows it, once the window has drawn itself.
    QVERIFY2(m_walk.waitUntilDrawn(*main), "the main window did not draw itself");
    const QImage lid = m_walk.grabClientArea(*main, PlaceholderLid.place);
    m_walk.clickIn(*main, FirstListRow);
    QVERIFY(waitUntil([&] { return OnlyRing(m_walk.grabClientArea(*main), Adam); }));
    QVERIFY(m_walk.grabClientArea(*main, PlaceholderLid.place) != lid);
    const QImage exitPicture = m_walk.grabClientArea(*main, ExitPictureInside);

    m_walk.clickIn(*main, InformationPicture.click);
    const std::optional<ClientWindow> information = m_walk.waitForOnlyWindow(InformationWindow);
    QVERIFY(information);
    m_walk.clickIn(*information, Banner);
    const std::optional<ClientWindow> fresh = m_walk.waitForOnlyWindow(MainWindow);
    QVERIFY(fresh);
    QVERIFY(fresh->id != main->id);

    // Once it has drawn itself, it shows no marker: nothing is chosen.
    QVERIFY(
        waitUntil([&] { return m_walk.grabClientArea(*fresh, ExitPictureInside) == exitPicture; }));
    const QImage shot = m_walk.grabClientArea(*fresh);
    QVERIFY2(OnlyRing(shot, NoMarker), qPrintable(DescribeRings(shot)));
    // The lid is back over the place of the font pictures.
    QCOMPARE(m_walk.grabClientArea(*fresh, PlaceholderLid.place), lid);
    QVERIFY(m_program.running());
}

void TestE2eMainWindow::exitPictureSlidesWindowOutAndEnds()
{
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    x().watchFrame(main->id);
    m_walk.clickIn(*main, ExitPicture.click);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program still runs after the exit picture was clicked");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));

    const std::vector<QRect> trail = x().frameTrail(main->id);
    const QString fault = SlideOutFault(trail, QRect(QPoint(0, 0), x().screenSize()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + DescribeTrail(trail)));
}

void TestE2eMainWindow::closingThroughWindowManagerEndsWithoutSlide_data()
{
    QTest::addColumn<int>("step"); // on the way
    QTest::newRow("start window") << StepTo(StartWindow);
    QTest::newRow("main window") << StepTo(MainWindow);
}

// The program ends at once: no other window shows, and the window does not
// slide away first: its frame stays where it stood, within the few pixels
// by which Wine may still settle a frame meanwhile (a slide's step is some
// forty).
void TestE2eMainWindow::closingThroughWindowManagerEndsWithoutSlide()
{
    QFETCH(int, step);
    const std::optional<ClientWindow> window = m_walk.reach(*Way[std::size_t(step)].window);
    QVERIFY(window);
    x().watchFrame(window->id);
    x().closeWindow(window->id);

    bool anotherShown = false;
    QVERIFY2(waitUntil([&] {
                 for (const ClientWindow& shown : m_walk.programWindows())
                     anotherShown = anotherShown || shown.id != window->id;
                 return !m_program.running();
             }),
             "the program still runs after its window was closed");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
    QVERIFY(!anotherShown);
    const std::vector<QRect> trail = x().frameTrail(window->id);
    const int slack = PositionSlack(m_command.underWine);
    QVERIFY2(std::all_of(trail.begin(), trail.end(),
                         [&](const QRect& frame) {
                             const QPoint moved = frame.topLeft() - trail.front().topLeft();
                             return std::abs(moved.x()) <= slack && std::abs(moved.y()) <= slack;
                         }),
             qPrintable(DescribeTrail(trail)));
}

void TestE2eMainWindow::keyboardWalk_data()
{
    QTest::addColumn<QString>("press"); // the key that presses a button

    QTest::newRow("Return") << QStringLiteral("Return");
    QTest::newRow("Space") << QStringLiteral("space");
}

// From launch to the end with the keyboard alone, not one pointer event:
// each new window is the active one; Tab goes round the designed controls and
// then the picture buttons, and the focus ring shows which one it is on; the
// key presses what it is on, as a click does; the font keys act within the
// box's sizes; Escape leaves the credits; the exit picture slides the window
// out and ends the program.
void TestE2eMainWindow::keyboardWalk()
{
    QFETCH(QString, press);
    const QString tab = QStringLiteral("Tab");
    const QStringList ctrl{QStringLiteral("Control_L")};

    // The picture buttons' looks without the focus, and which ones differ:
    // each seen where nothing else shows, below the strips the list and the
    // biography box cover (their look follows their own focus) and right of
    // the shrink picture's strip over the enlarge picture.
    struct Button {
        const char* name;
        QRect place;
    };
    const std::array<Button, 4> buttons{{{"enlarge", {588, 280, 96, 72}},
                                         {"shrink", {472, 280, 116, 72}},
                                         {"information", {64, 272, 116, 72}},
                                         {"exit", ExitPictureInside}}};
    std::array<QImage, 4> plain;
    std::optional<ClientWindow> main;
    const auto lookWithoutFocus = [&] {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            plain[i] = m_walk.grabClientArea(*main, buttons[i].place);
    };
    QString ringed;
    const auto ringOn = [&](const char* expected) {
        const bool shown = waitUntil([&] {
            QStringList differing;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (m_walk.grabClientArea(*main, buttons[i].place) != plain[i])
                    differing.append(QLatin1String(buttons[i].name));
            }
            ringed = differing.join(u' ');
            return ringed == QLatin1String(expected);
        });
        if (!shown)
            qWarning("Expected the focus ring on \"%s\", it shows on \"%s\"", expected,
                     qPrintable(ringed));
        return shown;
    };
    QImage biography;
    const auto biographyChanges = [&] {
        return waitUntil([&] {
            const QImage now = m_walk.grabClientArea(*main, BiographyArea);
            const bool changed = now != biography;
            biography = now;
            return changed;
        });
    };
    const auto reachMain = [&] {
        main = m_walk.waitForOnlyWindow(MainWindow);
        return main && becomesActive(*main) && m_walk.waitUntilDrawn(*main);
    };

    const std::optional<ClientWindow> start = m_walk.waitForOnlyWindow(StartWindow, StartUpTimeout);
    QVERIFY(start);
    QVERIFY2(becomesActive(*start), "the start window is not the active one");
    x().pressKey(press); // its Enter button holds the focus
    const std::optional<ClientWindow> introduction = m_walk.waitForOnlyWindow(IntroductionWindow);
    QVERIFY(introduction);
    QVERIFY2(becomesActive(*introduction), "the introduction window is not the active one");
    x().pressKey(press); // its Enter picture holds the focus
    QVERIFY2(reachMain(), "the main window did not come, active and drawn");

    // Before a choice: the biography box (where the window opens), the list,
    // then the two pictures that show.
    lookWithoutFocus();
    x().pressKey(tab);
    x().pressKey(tab);
    QVERIFY(ringOn("information"));
    x().pressKey(tab);
    QVERIFY(ringOn("exit"));
    x().pressKey(tab);
    QVERIFY(ringOn(""));
    x().pressKey(tab);
    x().pressKey(QStringLiteral("Down")); // in the list: the first prophet
    QVERIFY(waitUntil([&] { return OnlyRing(m_walk.grabClientArea(*main), Adam); }));
    QVERIFY(x().syncWithWindowManager());
    lookWithoutFocus();
    biography = m_walk.grabClientArea(*main, BiographyArea);

    // After it, all four, from the right.
    x().pressKey(tab);
    QVERIFY(ringOn("enlarge"));
    x().pressKey(press);
    QVERIFY2(biographyChanges(), "the enlarge picture's key left the biography as it was");
    x().pressKey(tab);
    QVERIFY(ringOn("shrink"));
    x().pressKey(press);
    QVERIFY2(biographyChanges(), "the shrink picture's key left the biography as it was");
    x().pressKey(tab);
    QVERIFY(ringOn("information"));

    // The font keys, wherever the focus is: 14.5 points now, then 18.5,
    // 22.5, 26.5, 23.5, 20.5.
    const std::array<std::pair<QString, QStringList>, 5> fontKeys{{
        {QStringLiteral("equal"), ctrl + QStringList{QStringLiteral("Shift_L")}}, // Ctrl++
        {QStringLiteral("equal"), ctrl},
        {QStringLiteral("KP_Add"), ctrl},
        {QStringLiteral("minus"), ctrl},
        {QStringLiteral("KP_Subtract"), ctrl},
    }};
    for (const auto& [key, modifiers] : fontKeys) {
        x().pressKey(key, modifiers);
        QVERIFY2(biographyChanges(), qPrintable(modifiers.join(u'+') + u'+' + key));
    }
    // Down to the smallest size: 17.5, 14.5, 11.5, 8.5, then 6 for 5.5;
    // once more changes nothing (seen once a later key has shown its effect).
    for (int step = 0; step < 5; ++step) {
        x().pressKey(QStringLiteral("minus"), ctrl);
        QVERIFY2(biographyChanges(), qPrintable(QStringLiteral("Ctrl+Minus %1").arg(step + 1)));
    }
    x().pressKey(QStringLiteral("minus"), ctrl);
    x().pressKey(tab);
    QVERIFY(ringOn("exit"));
    QCOMPARE(m_walk.grabClientArea(*main, BiographyArea), biography);
    // Up to the largest: 10 to 70 in 16 steps, then 72 for 74; once more
    // changes nothing.
    for (int step = 0; step < 17; ++step) {
        x().pressKey(QStringLiteral("equal"), ctrl);
        QVERIFY2(biographyChanges(), qPrintable(QStringLiteral("Ctrl+= %1").arg(step + 1)));
    }
    x().pressKey(QStringLiteral("equal"), ctrl);
    x().pressKey(QStringLiteral("ISO_Left_Tab"), {QStringLiteral("Shift_L")});
    QVERIFY(ringOn("information"));
    QCOMPARE(m_walk.grabClientArea(*main, BiographyArea), biography);

    // The credits, left by their banner's key, then by Escape: each time a
    // new main window, active.
    x().pressKey(press);
    std::optional<ClientWindow> information = m_walk.waitForOnlyWindow(InformationWindow);
    QVERIFY(information);
    QVERIFY2(becomesActive(*information), "the information window is not the active one");
    x().pressKey(press); // its banner holds the focus
    QVERIFY2(reachMain(), "the banner's key did not bring back the main window");
    lookWithoutFocus();
    x().pressKey(tab);
    x().pressKey(tab);
    QVERIFY(ringOn("information"));
    x().pressKey(press);
    information = m_walk.waitForOnlyWindow(InformationWindow);
    QVERIFY(information);
    QVERIFY2(becomesActive(*information), "the information window is not the active one");
    x().pressKey(QStringLiteral("Escape"));
    QVERIFY2(reachMain(), "Escape did not bring back the main window");

    // Out through the exit picture.
    lookWithoutFocus();
    for (int step = 0; step < 3; ++step)
        x().pressKey(tab);
    QVERIFY(ringOn("exit"));
    x().watchFrame(main->id);
    x().pressKey(press);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program still runs after the exit picture's key");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
    const std::vector<QRect> trail = x().frameTrail(main->id);
    const QString fault = SlideOutFault(trail, QRect(QPoint(0, 0), x().screenSize()));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + DescribeTrail(trail)));
}

QTEST_GUILESS_MAIN(TestE2eMainWindow)
#include "test_e2e_main_window.moc"
