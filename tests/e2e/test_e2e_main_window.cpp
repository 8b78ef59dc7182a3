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
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstdlib>

using namespace qelvaran::e2e;

namespace {

int ScalePercentUnderTest()
{
    bool given = false;
    const int percent = qEnvironmentVariableIntValue("QELVARAN_E2E_SCALE_PERCENT", &given);
    return given ? percent : 100;
}

const int ScalePercent = ScalePercentUnderTest();
const qreal Scale = ScalePercent / 100.0;

// A designed point, in the screen's pixels.
QPoint OnScreen(QPoint designed)
{
    return QPoint(qRound(designed.x() * Scale), qRound(designed.y() * Scale));
}

// The screen's pixels a designed rectangle covers, wholly or in part.
QRect Covering(const QRect& designed)
{
    return QRect(QPoint(qFloor(designed.left() * Scale), qFloor(designed.top() * Scale)),
                 QPoint(qCeil((designed.right() + 1) * Scale) - 1,
                        qCeil((designed.bottom() + 1) * Scale) - 1));
}

// The screen's pixels wholly inside a designed rectangle.
QRect Within(const QRect& designed)
{
    return QRect(QPoint(qCeil(designed.left() * Scale), qCeil(designed.top() * Scale)),
                 QPoint(qFloor((designed.right() + 1) * Scale) - 1,
                        qFloor((designed.bottom() + 1) * Scale) - 1));
}

// A designed size on the screen: where it comes to a half pixel, either
// neighbour will do (the toolkit rounds one way, the window manager's call
// half to even).
bool ScaledSize(const QSize& shown, const QSize& designed)
{
    return std::abs(shown.width() - designed.width() * Scale) <= 0.5 &&
           std::abs(shown.height() - designed.height() * Scale) <= 0.5;
}

// A window of the program as the window manager sees it.
struct WindowLook {
    const char* name;
    QString title;
    QRect designedClientArea; // on the screen, in pixels at 100 %
};

const WindowLook StartWindow{
    "start window", QStringLiteral(u"     قبل أى شىء  "), {314, 224, 157, 88}};
const WindowLook IntroductionWindow{
    "introduction window", QStringLiteral("Form2"), {124, 11, 545, 530}};
const WindowLook MainWindow{"main window",
                            QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '),
                            {20, 40, 753, 530}};
const WindowLook InformationWindow{
    "information window", QStringLiteral("Form3"), {219, 264, 379, 156}};

// The introduction's text box, inside its frame, and the Enter picture over
// its lower middle, in pixels of the client area.
constexpr QRect IntroductionTextInside{3, 3, 539, 523};
constexpr QRect IntroductionEnterPictureArea{216, 464, 94, 60};

// Places to click, in pixels of the client areas at 100 %.
constexpr QPoint StartEnterButton{80, 68};
constexpr QPoint IntroductionEnterPicture{263, 494};
constexpr QPoint InformationPicture{122, 312};
constexpr QPoint Banner{190, 78};
constexpr QPoint FirstListRow{100, 352};
constexpr QPoint ExitPicture{710, 420};
constexpr QRect ExitPictureArea{688, 336, 65, 166}; // its part inside the client area
constexpr QPoint EnlargePicture{628, 320};
constexpr QPoint ShrinkPicture{527, 322};
constexpr QRect PlaceholderArea{536, 184, 209, 166};
constexpr QRect BiographyArea{432, 352, 241, 169};
// The top of the tree, where no other picture lies while no marker shows.
constexpr QRect OpenTree{0, 0, 753, 184};

// The first window waits for the toolkit's start, which on a cold font cache
// and a busy machine takes a while.
constexpr std::chrono::milliseconds StartUpTimeout{30'000};

// The slide takes as many steps as the window manager allows, each waiting
// for its answer: this bounds a hang, not the slide's pace.
constexpr std::chrono::milliseconds SlideOutTimeout{60'000};

// The user's way through the windows from start-up on: each window and the
// click in it that leads to the next.
struct Passage {
    const WindowLook* window;
    QPoint click;
};
const std::array<Passage, 4> Way{{
    {&StartWindow, StartEnterButton},
    {&IntroductionWindow, IntroductionEnterPicture},
    {&MainWindow, InformationPicture},
    {&InformationWindow, Banner}, // back to a new main window
}};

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
    const int rounding = ScalePercent % 100 == 0 ? 0 : 1;
    return rounding + (underWine ? qCeil(WineFrameSlack * Scale) : 0);
}

bool PlacedAsDesigned(const QRect& clientArea, const QRect& designed, int slack)
{
    const QPoint offset = clientArea.topLeft() - OnScreen(designed.topLeft());
    return ScaledSize(clientArea.size(), designed.size()) && std::abs(offset.x()) <= slack &&
           std::abs(offset.y()) <= slack;
}

int StepTo(const WindowLook& window)
{
    const auto found = std::find_if(
        Way.begin(), Way.end(), [&](const Passage& passage) { return passage.window == &window; });
    return int(found - Way.begin());
}

// Three of the markers over the tree's flowers, by list row.
struct Marker {
    const char* name;
    QRect rectangle; // in the main window's client area
};
constexpr std::array<Marker, 3> Markers{{
    {"Image7 (row 0, Adam)", {312, 464, 65, 61}},
    {"Image11 (row 1, Job)", {64, 232, 50, 48}},
    {"Image17 (row 2, Abraham)", {312, 200, 67, 55}},
}};
constexpr int Adam = 0;
constexpr int Job = 1;
constexpr int Abraham = 2;
constexpr int NoMarker = -1;

constexpr QRgb RingRed = 0xffff0000;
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
    const QRect rectangle = Covering(designed);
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
        if (RingSides(image, Markers[std::size_t(i)].rectangle) != expected)
            return false;
    }
    return true;
}

QString DescribeRings(const QImage& image)
{
    QStringList sides;
    for (const Marker& marker : Markers)
        sides.append(QStringLiteral("%1: %2 of 4 sides red")
                         .arg(QLatin1String(marker.name))
                         .arg(RingSides(image, marker.rectangle)));
    return sides.join(QStringLiteral("; "));
}

QString DescribeTrail(const std::vector<QRect>& trail)
{
    QStringList places;
    for (const QRect& frame : trail)
        places.append(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y()));
    const QSize size = trail.empty() ? QSize() : trail.front().size();
    return QStringLiteral("frame (%1x%2) at ").arg(size.width()).arg(size.height()) +
           places.join(u' ');
}

// What is wrong with a frame's way out of the screen, or nothing: first right
// along its row until its right edge meets the screen's, then straight down
// until its bottom edge has at least passed the screen's (a window manager
// may keep a part of a window on the screen).
QString SlideOutFault(const std::vector<QRect>& trail, const QSize& screen)
{
    const auto byX = [](const QRect& a, const QRect& b) { return a.x() < b.x(); };
    const auto byY = [](const QRect& a, const QRect& b) { return a.y() < b.y(); };
    const QRect start = trail.front();
    const auto down = std::find_if(trail.begin(), trail.end(),
                                   [&](const QRect& frame) { return frame.y() != start.y(); });
    if (down == trail.begin() + 1)
        return QStringLiteral("it did not move right first");
    if (!std::is_sorted(trail.begin(), down, byX))
        return QStringLiteral("it went back left while moving right");
    const QRect turn = *(down - 1);
    if (turn.right() < screen.width() - 1)
        return QStringLiteral("it turned before its right edge met the screen's");
    if (down == trail.end())
        return QStringLiteral("it did not move down");
    if (!std::all_of(down, trail.end(), [&](const QRect& frame) { return frame.x() == turn.x(); }))
        return QStringLiteral("it moved sideways while moving down");
    if (!std::is_sorted(down, trail.end(), byY))
        return QStringLiteral("it went back up while moving down");
    if (trail.back().bottom() < screen.height())
        return QStringLiteral("its bottom edge never passed the screen's");
    return {};
}

QImage Asset(const QString& fileName)
{
    return QImage(QStringLiteral(QELVARAN_ASSETS_DIR "/") + fileName)
        .convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ by more than a few shades in a channel
// (decoders of JPEG differ by a shade or two), all of them when the sizes do.
double DifferentShare(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size() || shown.isNull())
        return 1.0;
    int different = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            different += std::abs(qRed(a) - qRed(b)) > 4 || std::abs(qGreen(a) - qGreen(b)) > 4 ||
                                 std::abs(qBlue(a) - qBlue(b)) > 4
                             ? 1
                             : 0;
        }
    }
    return double(different) / (shown.width() * shown.height());
}

// The tree picture in the screen's pixels, made from one of its two drawings:
// the one of 100 % or its twin of 200 %, as drawn where the scale is theirs,
// smoothly resampled otherwise.
QImage TreeOnScreen(const QString& fileName, qreal drawnAt)
{
    const QImage drawing = Asset(fileName);
    if (qFuzzyCompare(drawnAt, Scale))
        return drawing;
    const QSize designed = drawing.size() / drawnAt;
    return drawing.scaled(qRound(designed.width() * Scale), qRound(designed.height() * Scale),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    void firstWindowIsNotActivated();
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

private:
    XDriver& x() { return m_desktop.driver(); }
    std::vector<ClientWindow> programWindows();
    std::optional<ClientWindow>
    waitForOnlyWindow(const WindowLook& look, std::chrono::milliseconds timeout = DefaultTimeout);
    bool reach(const WindowLook& target, ClientWindow& reached);
    bool waitUntilDrawn(const ClientWindow& main);
    void clickIn(const ClientWindow& window, QPoint clientPoint);
    QImage grabClientArea(const ClientWindow& window, const QRect& part = {});
    QString outputFile(const QString& name) const;

    DesktopSession m_desktop{QSize(qRound(1280 * Scale), qRound(1024 * Scale))};
    const ProgramCommand m_command = CommandUnderTest();
    ChildProcess m_program;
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
}

// Every case starts the program afresh.
void TestE2eMainWindow::init()
{
    QVERIFY(
        m_program.start(m_command.program, m_command.arguments, m_desktop.programEnvironment()));
}

void TestE2eMainWindow::cleanup()
{
    if (QTest::currentTestFailed()) {
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            name += u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString file = outputFile(QStringLiteral("e2e-failure-%1.png").arg(name));
        if (x().grabScreen().save(file))
            qInfo("The screen at the failure: %s", qPrintable(file));
    }
    if (m_otherApplication) {
        x().destroyWindow(m_otherApplication);
        m_otherApplication = 0;
    }
    m_program.stop();
}

std::vector<ClientWindow> TestE2eMainWindow::programWindows()
{
    std::vector<ClientWindow> windows = x().clientWindows();
    std::erase_if(windows, [this](const ClientWindow& w) { return w.pid != m_program.pid(); });
    return windows;
}

// Waits until the program shows exactly one window, the one looked for, and
// the window manager has done placing it.
std::optional<ClientWindow> TestE2eMainWindow::waitForOnlyWindow(const WindowLook& look,
                                                                 std::chrono::milliseconds timeout)
{
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil(
        [&] {
            windows = programWindows();
            return windows.size() == 1 && windows.front().viewable &&
                   windows.front().title == look.title &&
                   ScaledSize(windows.front().clientArea.size(), look.designedClientArea.size());
        },
        timeout);
    if (!shown) {
        QStringList seen;
        for (const ClientWindow& window : x().clientWindows())
            seen.append(window.describe());
        qWarning("Expected the %s alone; the program (pid %lld): %s; the window manager: %s; "
                 "the desktop shows %d windows: %s",
                 look.name, qint64(m_program.pid()), qPrintable(m_program.howItEnded()),
                 x().windowManagerRunning() ? "running" : "gone", int(seen.size()),
                 qPrintable(seen.join(QStringLiteral("; "))));
        return std::nullopt;
    }
    if (!x().syncWithWindowManager())
        return std::nullopt;
    return x().describe(windows.front().id);
}

// Follows the user's way from start-up until the target is the program's
// only window.
bool TestE2eMainWindow::reach(const WindowLook& target, ClientWindow& reached)
{
    for (const Passage& passage : Way) {
        const std::optional<ClientWindow> window = waitForOnlyWindow(
            *passage.window, &passage == &Way.front() ? StartUpTimeout : DefaultTimeout);
        if (!window)
            return false;
        if (passage.window == &target) {
            reached = *window;
            return true;
        }
        clickIn(*window, passage.click);
    }
    return false;
}

// A new main window has drawn itself once its lid shows (the window is black
// before; a window is drawn in one go, so the rest shows with it) and its
// client area is the same in two grabs with the window manager's work done
// between them.
bool TestE2eMainWindow::waitUntilDrawn(const ClientWindow& main)
{
    const QPoint inLid = Covering(PlaceholderArea).topLeft() + OnScreen({100, 80});
    return waitUntil([&] {
        const QImage client = grabClientArea(main);
        return client.pixel(inLid) != qRgb(0, 0, 0) && x().syncWithWindowManager() &&
               grabClientArea(main) == client;
    });
}

// `clientPoint` designed, in the client area at 100 %.
void TestE2eMainWindow::clickIn(const ClientWindow& window, QPoint clientPoint)
{
    x().click(window.clientArea.topLeft() + OnScreen(clientPoint));
}

// `part` designed, in the client area at 100 %: the screen's pixels it
// covers inside the client area. The whole client area by default.
QImage TestE2eMainWindow::grabClientArea(const ClientWindow& window, const QRect& part)
{
    const QRect client(QPoint(0, 0), window.clientArea.size());
    const QRect area = part.isNull() ? client : Covering(part) & client;
    return x().grab(area.translated(window.clientArea.topLeft()));
}

// Files of a walk at another scale than 100 % carry it in their names.
QString TestE2eMainWindow::outputFile(const QString& name) const
{
    QString file = name;
    if (ScalePercent != 100)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("-%1").arg(ScalePercent));
    return QDir(QStringLiteral(QELVARAN_E2E_OUTPUT_DIR)).filePath(file);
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

    ClientWindow window;
    QVERIFY(reach(look, window));
    QCOMPARE(x().clientWindows().size(), std::size_t(1));
    std::optional<ClientWindow> now;
    const bool placed = waitUntil([&] {
        now = x().describe(window.id);
        return now && PlacedAsDesigned(now->clientArea, look.designedClientArea,
                                       PositionSlack(m_command.underWine));
    });
    QVERIFY2(placed, qPrintable(now ? now->describe() : QStringLiteral("the window is gone")));
    QVERIFY2(now->states.contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
             qPrintable(now->describe()));
}

// Nothing of the program is active before its first window: whether it is
// active afterwards is the placement's doing alone.
void TestE2eMainWindow::firstWindowIsNotActivated()
{
    if (m_command.underWine)
        QSKIP("Wine activates every newly shown window, even one shown with SWP_NOACTIVATE "
              "(a bare Win32 program too); the placement's call is checked in "
              "test_topmost_placement");
    ClientWindow start;
    QVERIFY(reach(StartWindow, start));
    QVERIFY2(x().activeWindow() != start.id, "showing the start window activated it");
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
    if (!settings.isEmpty()) {
        if (m_command.underWine)
            QSKIP("the desktop's font settings are the X11 program's; the Windows program "
                  "carries its face");
        QStringList environment = m_desktop.programEnvironment();
        for (const QString& setting : settings)
            environment = WithSetting(environment, setting);
        m_program.stop();
        QVERIFY(m_program.start(m_command.program, m_command.arguments, environment));
    }
    ClientWindow introduction;
    QVERIFY(reach(IntroductionWindow, introduction));
    const QRect inside = Within(IntroductionTextInside);
    const QRect enterPicture = Covering(IntroductionEnterPictureArea);
    // The first line is short and centred: the box's corner is its background.
    const QPoint corner = inside.topLeft();
    QImage shot;
    QVERIFY2(waitUntil([&] {
                 shot = grabClientArea(introduction);
                 const QRect text(inside.topLeft(), QPoint(inside.right(), enterPicture.top() - 1));
                 bool drawn = false;
                 for (int y = text.top(); y <= text.bottom() && !drawn; ++y) {
                     for (int x = text.left(); x <= text.right() && !drawn; ++x)
                         drawn = shot.pixel(x, y) != shot.pixel(corner);
                 }
                 return drawn && shot == grabClientArea(introduction);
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
    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    // The main window's part of the patch, once it has drawn itself.
    QVERIFY2(waitUntilDrawn(main), "the main window did not draw itself");
    const QRect patch(OnScreen(InBothWindows), QSize(16, 16) * Scale);
    const QImage mainAlone = x().grab(patch);

    m_otherApplication =
        x().createPlainWindow(Covering(OtherApplicationArea), OtherApplicationColour,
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
    const auto mainPlace = std::find(stacking.begin(), stacking.end(), main.id);
    const auto otherPlace = std::find(stacking.begin(), stacking.end(), m_otherApplication);
    QVERIFY(mainPlace != stacking.end() && otherPlace != stacking.end());
    QVERIFY2(mainPlace > otherPlace, "the other application's window is stacked above");

    // The screen agrees: the other window shows where it is alone, and the
    // main window where both are.
    QVERIFY(waitUntil([&] {
        return x().grab({OnScreen(InOtherWindowOnly), QSize(1, 1)}).pixelColor(0, 0) ==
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
    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    const QRect open = Covering(OpenTree) & QRect(QPoint(0, 0), main.clientArea.size());
    const QImage dense = ScalePercent > 100
                             ? TreeOnScreen(QStringLiteral("Form1_Image1@2x.jpg"), 2.0).copy(open)
                             : TreeOnScreen(QStringLiteral("Form1_Image1.jpg"), 1.0).copy(open);
    QImage shown;
    const bool drawn = waitUntil([&] {
        shown = grabClientArea(main, OpenTree);
        return DifferentShare(shown, dense) < 0.01;
    });
    QVERIFY2(drawn, qPrintable(QStringLiteral("%1 % of the open tree's pixels differ from the "
                                              "drawing for %2 %")
                                   .arg(DifferentShare(shown, dense) * 100)
                                   .arg(ScalePercent)));
    qInfo("The open tree at %d %%: %.3f %% of its pixels differ from its drawing", ScalePercent,
          DifferentShare(shown, dense) * 100);
    if (ScalePercent > 100) {
        const QImage enlarged = TreeOnScreen(QStringLiteral("Form1_Image1.jpg"), 1.0).copy(open);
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

    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    QImage shot;
    const auto ringsOnly = [&](int marker) {
        shot = grabClientArea(main);
        return OnlyRing(shot, marker);
    };

    clickIn(main, FirstListRow);
    QVERIFY2(waitUntil([&] { return ringsOnly(Adam); }), qPrintable(DescribeRings(shot)));
    if (!keys.isEmpty()) {
        // The click gave the list the focus; the keys go where the focus is.
        QVERIFY2(waitUntil([&] { return x().activeWindow() == main.id; }),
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
    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    clickIn(main, FirstListRow);
    QVERIFY(waitUntil([&] { return OnlyRing(grabClientArea(main), Adam); }));
    // The choice took the lid away and put the two pictures in its place.
    QVERIFY(x().syncWithWindowManager());
    const QImage chosen = grabClientArea(main, BiographyArea);

    clickIn(main, EnlargePicture);
    QImage enlarged;
    QVERIFY2(waitUntil([&] {
                 enlarged = grabClientArea(main, BiographyArea);
                 return enlarged != chosen;
             }),
             "the enlarge picture left the biography as it was");
    clickIn(main, ShrinkPicture);
    QVERIFY2(waitUntil([&] { return grabClientArea(main, BiographyArea) != enlarged; }),
             "the shrink picture left the biography as it was");
    QVERIFY(OnlyRing(grabClientArea(main), Adam));
}

void TestE2eMainWindow::informationWindowLeadsBackToFreshMainWindow()
{
    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    // The lid as a new main window shows it, once the window has drawn itself.
    QVERIFY2(waitUntilDrawn(main), "the main window did not draw itself");
    const QImage lid = grabClientArea(main, PlaceholderArea);
    clickIn(main, FirstListRow);
    QVERIFY(waitUntil([&] { return OnlyRing(grabClientArea(main), Adam); }));
    QVERIFY(grabClientArea(main, PlaceholderArea) != lid);
    const QImage exitPicture = grabClientArea(main, ExitPictureArea);

    clickIn(main, InformationPicture);
    const std::optional<ClientWindow> information = waitForOnlyWindow(InformationWindow);
    QVERIFY(information);
    clickIn(*information, Banner);
    const std::optional<ClientWindow> fresh = waitForOnlyWindow(MainWindow);
    QVERIFY(fresh);
    QVERIFY(fresh->id != main.id);

    // Once it has drawn itself, it shows no marker: nothing is chosen.
    QVERIFY(waitUntil([&] { return grabClientArea(*fresh, ExitPictureArea) == exitPicture; }));
    const QImage shot = grabClientArea(*fresh);
    QVERIFY2(OnlyRing(shot, NoMarker), qPrintable(DescribeRings(shot)));
    // The lid is back over the place of the font pictures.
    QCOMPARE(grabClientArea(*fresh, PlaceholderArea), lid);
    QVERIFY(m_program.running());
}

void TestE2eMainWindow::exitPictureSlidesWindowOutAndEnds()
{
    ClientWindow main;
    QVERIFY(reach(MainWindow, main));
    x().watchFrame(main.id);
    clickIn(main, ExitPicture);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program still runs after the exit picture was clicked");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));

    const std::vector<QRect> trail = x().frameTrail(main.id);
    const QString fault = SlideOutFault(trail, x().screenSize());
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + DescribeTrail(trail)));
}

void TestE2eMainWindow::closingThroughWindowManagerEndsWithoutSlide_data()
{
    QTest::addColumn<int>("step"); // on the way
    QTest::newRow("start window") << StepTo(StartWindow);
    QTest::newRow("main window") << StepTo(MainWindow);
}

// The program ends at once: no other window shows, and the window does not
// slide away first.
void TestE2eMainWindow::closingThroughWindowManagerEndsWithoutSlide()
{
    QFETCH(int, step);
    ClientWindow window;
    QVERIFY(reach(*Way[std::size_t(step)].window, window));
    x().watchFrame(window.id);
    x().closeWindow(window.id);

    bool anotherShown = false;
    QVERIFY2(waitUntil([&] {
                 for (const ClientWindow& shown : programWindows())
                     anotherShown = anotherShown || shown.id != window.id;
                 return !m_program.running();
             }),
             "the program still runs after its window was closed");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
    QVERIFY(!anotherShown);
    const std::vector<QRect> trail = x().frameTrail(window.id);
    QVERIFY2(
        std::all_of(trail.begin(), trail.end(),
                    [&](const QRect& frame) { return frame.topLeft() == trail.front().topLeft(); }),
        qPrintable(DescribeTrail(trail)));
}

QTEST_GUILESS_MAIN(TestE2eMainWindow)
#include "test_e2e_main_window.moc"
