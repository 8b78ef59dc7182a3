// The real program on a real desktop: qelvaran runs on a private Xvfb display
// under openbox, is driven with XTest input and judged by what the window
// manager reports and what the screen shows.
#include "desktop_session.h"
#include "wait.h"
#include "x_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <array>

using namespace qelvaran::e2e;

namespace {

// A window of the program as the window manager sees it.
struct WindowLook {
    QString title;
    QSize clientSize;
};

const WindowLook MainWindow{QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '),
                            {753, 530}};
constexpr QPoint MainWindowDesignedPosition{20, 40};

// Places in the main window's client area, in pixels.
constexpr QPoint FirstListRow{100, 352};
constexpr QPoint ExitPicture{710, 420};

// Three of the markers over the tree's flowers, by list row.
struct Marker {
    const char* name;
    QRect rectangle; // in the client area
};
constexpr std::array<Marker, 3> Markers{{
    {"Image7 (row 0, Adam)", {312, 464, 65, 61}},
    {"Image11 (row 1, Job)", {64, 232, 50, 48}},
    {"Image17 (row 2, Abraham)", {312, 200, 67, 55}},
}};

constexpr QRgb RingRed = 0xffff0000;
constexpr int RingSideCount = 4;

// A plain window standing for another application, over the main window's
// right part and sticking out to its right.
const QRect OtherApplicationArea{400, 200, 600, 400};
const QColor OtherApplicationColour{255, 0, 255};
constexpr QPoint InBothWindows{600, 300}; // root coordinates
constexpr QPoint InOtherWindowOnly{900, 300};

bool RedAlong(const QImage& image, QPoint from, QPoint step, int count) {
    for (QPoint point = from; count-- > 0; point += step) {
        if (image.valid(point) && image.pixel(point) == RingRed)
            return true;
    }
    return false;
}

// How many sides of the rectangle show a ring: pure red on one of its
// midlines within the quarter nearest that side.
int RingSides(const QImage& image, const QRect& rectangle) {
    const int middleX = rectangle.center().x();
    const int middleY = rectangle.center().y();
    const int reachX = rectangle.width() / 4;
    const int reachY = rectangle.height() / 4;
    return int(RedAlong(image, {rectangle.left(), middleY}, {1, 0}, reachX)) +
           int(RedAlong(image, {rectangle.right(), middleY}, {-1, 0}, reachX)) +
           int(RedAlong(image, {middleX, rectangle.top()}, {0, 1}, reachY)) +
           int(RedAlong(image, {middleX, rectangle.bottom()}, {0, -1}, reachY));
}

QString DescribeRings(const QImage& image) {
    QStringList sides;
    for (const Marker& marker : Markers)
        sides.append(QStringLiteral("%1: %2 of 4 sides red")
                         .arg(QLatin1String(marker.name))
                         .arg(RingSides(image, marker.rectangle)));
    return sides.join(QStringLiteral("; "));
}

QString DescribeTrail(const std::vector<QRect>& trail) {
    QStringList places;
    for (const QRect& frame : trail)
        places.append(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y()));
    return QStringLiteral("frame positions: ") + places.join(u' ');
}

} // namespace

class TestE2eMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowAppearsAloneOnTopWithoutActivation();
    void anotherApplicationActivatedLaterStaysBelow();
    void choosingProphetRingsHisMarker_data();
    void choosingProphetRingsHisMarker();
    void exitPictureSlidesWindowOutAndEnds();
    void closingThroughWindowManagerEndsWithoutSlide();

private:
    XDriver& x() { return m_desktop.driver(); }
    std::vector<ClientWindow> programWindows();
    std::optional<ClientWindow> waitForOnlyWindow(const WindowLook& look);
    void clickIn(const ClientWindow& window, QPoint clientPoint);
    QImage grabClientArea(const ClientWindow& window);
    QString outputFile(const QString& name) const;

    DesktopSession m_desktop;
    ChildProcess m_program;
    ClientWindow m_main;
    WindowId m_otherApplication = 0;
};

void TestE2eMainWindow::initTestCase() {
    QVERIFY2(QFileInfo(QStringLiteral(QELVARAN_PROGRAM)).isExecutable(),
             "the program is not built: " QELVARAN_PROGRAM);
    QVERIFY2(m_desktop.start(), qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
}

// Every case starts the program afresh and follows it to its main window.
void TestE2eMainWindow::init() {
    QVERIFY(m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, m_desktop.programEnvironment()));
    const std::optional<ClientWindow> main = waitForOnlyWindow(MainWindow);
    QVERIFY(main);
    m_main = *main;
}

void TestE2eMainWindow::cleanup() {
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

std::vector<ClientWindow> TestE2eMainWindow::programWindows() {
    std::vector<ClientWindow> windows = x().clientWindows();
    std::erase_if(windows, [this](const ClientWindow& w) { return w.pid != m_program.pid(); });
    return windows;
}

// Waits until the program shows exactly one window, the one looked for, and
// the window manager has done placing it.
std::optional<ClientWindow> TestE2eMainWindow::waitForOnlyWindow(const WindowLook& look) {
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil([&] {
        windows = programWindows();
        return windows.size() == 1 && windows.front().viewable &&
               windows.front().title == look.title &&
               windows.front().clientArea.size() == look.clientSize;
    });
    QStringList seen;
    for (const ClientWindow& window : windows)
        seen.append(window.describe());
    if (!shown) {
        qWarning("Expected the only window \"%s\" with a client area of %dx%d; the program (%s) "
                 "shows: %s",
                 qPrintable(look.title), look.clientSize.width(), look.clientSize.height(),
                 qPrintable(m_program.howItEnded()), qPrintable(seen.join(QStringLiteral("; "))));
        return std::nullopt;
    }
    if (!x().syncWithWindowManager())
        return std::nullopt;
    return x().describe(windows.front().id);
}

void TestE2eMainWindow::clickIn(const ClientWindow& window, QPoint clientPoint) {
    x().click(window.clientArea.topLeft() + clientPoint);
}

QImage TestE2eMainWindow::grabClientArea(const ClientWindow& window) {
    return x().grab(window.clientArea);
}

QString TestE2eMainWindow::outputFile(const QString& name) const {
    return QDir(QStringLiteral(QELVARAN_E2E_OUTPUT_DIR)).filePath(name);
}

void TestE2eMainWindow::mainWindowAppearsAloneOnTopWithoutActivation() {
    QCOMPARE(x().clientWindows().size(), std::size_t(1));
    const QRect designed(MainWindowDesignedPosition, MainWindow.clientSize);
    std::optional<ClientWindow> main;
    const bool placed = waitUntil([&] {
        main = x().describe(m_main.id);
        return main && main->clientArea == designed;
    });
    QVERIFY2(placed, qPrintable(main ? main->describe() : QStringLiteral("the window is gone")));
    QVERIFY2(main->states.contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
             qPrintable(main->describe()));
    QVERIFY2(x().activeWindow() != m_main.id, "showing the main window activated it");
}

void TestE2eMainWindow::anotherApplicationActivatedLaterStaysBelow() {
    const QRect patch(InBothWindows, QSize(16, 16));
    const QImage mainAlone = x().grab(patch);

    m_otherApplication = x().createPlainWindow(OtherApplicationArea, OtherApplicationColour,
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
    const auto main = std::find(stacking.begin(), stacking.end(), m_main.id);
    const auto other = std::find(stacking.begin(), stacking.end(), m_otherApplication);
    QVERIFY(main != stacking.end() && other != stacking.end());
    QVERIFY2(main > other, "the other application's window is stacked above the main window");

    // The screen agrees: the other window shows where it is alone, and the
    // main window where both are.
    QVERIFY(waitUntil(
        [&] { return x().grab({InOtherWindowOnly, QSize(1, 1)}).pixelColor(0, 0) == OtherApplicationColour; }));
    QCOMPARE(x().grab(patch), mainAlone);
}

void TestE2eMainWindow::choosingProphetRingsHisMarker_data() {
    QTest::addColumn<QStringList>("keys"); // pressed after a click on the first row
    QTest::addColumn<int>("chosen");       // index in Markers
    QTest::addColumn<bool>("screenshot");

    QTest::newRow("click on the first row") << QStringList{} << 0 << false;
    QTest::newRow("Down") << QStringList{QStringLiteral("Down")} << 1 << false;
    QTest::newRow("Down Down") << QStringList{QStringLiteral("Down"), QStringLiteral("Down")} << 2
                               << true;
    QTest::newRow("Down Down Up") << QStringList{QStringLiteral("Down"), QStringLiteral("Down"),
                                                 QStringLiteral("Up")}
                                  << 1 << false;
}

void TestE2eMainWindow::choosingProphetRingsHisMarker() {
    QFETCH(QStringList, keys);
    QFETCH(int, chosen);
    QFETCH(bool, screenshot);

    QImage shot;
    const auto ringsOnly = [&](int marker) {
        shot = grabClientArea(m_main);
        for (int i = 0; i < int(Markers.size()); ++i) {
            const int expected = i == marker ? RingSideCount : 0;
            if (RingSides(shot, Markers[std::size_t(i)].rectangle) != expected)
                return false;
        }
        return true;
    };

    clickIn(m_main, FirstListRow);
    QVERIFY2(waitUntil([&] { return ringsOnly(0); }), qPrintable(DescribeRings(shot)));
    if (!keys.isEmpty()) {
        // The click gave the list the focus; the keys go where the focus is.
        QVERIFY2(waitUntil([&] { return x().activeWindow() == m_main.id; }),
                 "the click did not activate the main window");
        for (const QString& key : keys)
            x().pressKey(key);
        QVERIFY2(waitUntil([&] { return ringsOnly(chosen); }), qPrintable(DescribeRings(shot)));
    }
    if (screenshot)
        QVERIFY(shot.save(outputFile(QStringLiteral("e2e-main-window.png"))));
}

void TestE2eMainWindow::exitPictureSlidesWindowOutAndEnds() {
    x().watchFrame(m_main.id);
    clickIn(m_main, ExitPicture);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }),
             "the program still runs after the exit picture was clicked");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));

    const std::vector<QRect> trail = x().frameTrail(m_main.id);
    const QRect start = trail.front();
    const auto turn = std::find_if(trail.begin(), trail.end(),
                                   [&](const QRect& frame) { return frame.y() != start.y(); });
    // Right along its row until the right edge meets the screen's, then down.
    QVERIFY2(turn != trail.begin() + 1 && turn != trail.end(), qPrintable(DescribeTrail(trail)));
    QVERIFY2(std::is_sorted(trail.begin(), turn,
                            [](const QRect& a, const QRect& b) { return a.x() < b.x(); }),
             qPrintable(DescribeTrail(trail)));
    QVERIFY2((turn - 1)->right() >= x().screenSize().width() - 1, qPrintable(DescribeTrail(trail)));
    QVERIFY2(std::all_of(turn, trail.end(),
                         [&](const QRect& frame) { return frame.y() > start.y(); }),
             qPrintable(DescribeTrail(trail)));
}

void TestE2eMainWindow::closingThroughWindowManagerEndsWithoutSlide() {
    x().watchFrame(m_main.id);
    x().closeWindow(m_main.id);
    QVERIFY2(waitUntil([this] { return !m_program.running(); }),
             "the program still runs after its window was closed");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));

    const std::vector<QRect> trail = x().frameTrail(m_main.id);
    QVERIFY2(std::all_of(trail.begin(), trail.end(),
                         [&](const QRect& frame) { return frame.x() <= trail.front().x(); }),
             qPrintable(DescribeTrail(trail)));
}

QTEST_GUILESS_MAIN(TestE2eMainWindow)
#include "test_e2e_main_window.moc"
