// The real program under the display settings its users run, on a
// 2560x2048 Xvfb display under openbox: the toolkit's scale factor at 2, as a
// 4K monitor at 200 % is, and a font density of 120 or 144 dots per inch with
// the toolkit's own scaling turned off, as some desktops set it. Each time the
// windows must be the 100 % windows, twice as large where the toolkit's device
// pixel ratio is 2: every picture where it belongs over the tree (the ring on
// its flower, the picture buttons on their glass boxes), drawn from the
// pictures made for that ratio, not from others enlarged.
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace qelvaran::e2e;

namespace {

// A display setting, by the environment the program is given, and the device
// pixel ratio its windows get there.
struct Setting {
    QStringList environment;
    int scale;
    QString fileTag; // for the screenshots' names
};

const QSize ScreenSize{2560, 2048};

struct WindowLook {
    const char* name;
    QString title;
    QSize designedClientSize; // in pixels at 100 %
};

const WindowLook StartWindow{"start window", QStringLiteral(u"     قبل أى شىء  "), {157, 88}};
const WindowLook IntroductionWindow{"introduction window", QStringLiteral("Form2"), {545, 530}};
const WindowLook MainWindow{
    "main window", QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '), {753, 530}};

// Places in pixels of the client areas at 100 %.
constexpr QPoint StartEnterButton{80, 68};
constexpr QPoint IntroductionEnterPicture{263, 494};
constexpr QPoint FirstListRow{100, 352};
// The top of the tree, where no other picture lies while no marker shows.
constexpr QRect OpenTree{0, 0, 753, 184};

constexpr std::chrono::milliseconds StartUpTimeout{30'000};

QRect Scaled(const QRect& rect, int scale)
{
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

// A picture's file as a screen of that ratio shows it: at 2 its twin, drawn
// at twice the resolution ("Form1_Image7.gif" -> "Form1_Image7@2x.png").
QString PictureFile(const QString& fileName, int scale)
{
    if (scale == 1 || fileName.isEmpty())
        return fileName;
    const QFileInfo file(fileName);
    return file.completeBaseName() + QStringLiteral("@2x.") +
           (file.suffix() == u"jpg" ? QStringLiteral("jpg") : QStringLiteral("png"));
}

QImage Asset(const QString& fileName)
{
    return QImage(QStringLiteral(QELVARAN_ASSETS_DIR "/") + fileName)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the screen shows where a picture lies over the tree: the tree with the
// picture laid over it at its place, both as the screen's ratio has them, cut
// to `part` (by default the whole place) and to the window.
QImage OverTree(const QString& picture, const QRect& place, const QRect& clientArea, int scale,
                QRect part = {})
{
    if (part.isNull())
        part = place;
    const QRect shown = part & QRect(QPoint(0, 0), clientArea.size() / scale);
    QImage expected =
        Asset(PictureFile(QStringLiteral("Form1_Image1.jpg"), scale)).copy(Scaled(place, scale));
    if (!picture.isEmpty()) {
        QPainter painter(&expected);
        painter.drawImage(0, 0, Asset(PictureFile(picture, scale)));
    }
    return expected.copy(QRect((shown.topLeft() - place.topLeft()) * scale, shown.size() * scale))
        .convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ by more than a shade in any channel.
int DifferentPixels(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return shown.width() * shown.height() + 1;
    int different = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            different += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                                 std::abs(qBlue(a) - qBlue(b)) > 2
                             ? 1
                             : 0;
        }
    }
    return different;
}

// The share of 2x2 blocks whose four pixels are not all the same: none in a
// picture enlarged from one drawn at 100 %.
double DetailedBlockShare(const QImage& image)
{
    int blocks = 0;
    int detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            ++blocks;
            detailed += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                                image.pixel(x + 1, y + 1) != first
                            ? 1
                            : 0;
        }
    }
    return blocks ? double(detailed) / blocks : 0.0;
}

} // namespace

class TestE2eDisplaySettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void treeIsTheScreensDrawing();
    void picturesLieOverTheTree_data();
    void picturesLieOverTheTree();
    void markerLightsOverItsFlower_data();
    void markerLightsOverItsFlower();
    void mainWindowIsThe100PercentWindow();

private:
    XDriver& x() { return m_desktop.driver(); }
    std::optional<ClientWindow> waitForOnlyWindow(const WindowLook& look,
                                                  std::chrono::milliseconds timeout);
    std::optional<ClientWindow> reachMainWindow();
    void clickIn(const ClientWindow& window, QPoint clientPoint);
    QImage grabClientArea(const ClientWindow& window, const QRect& part);
    QString outputFile(const QString& name) const;

    DesktopSession m_desktop{ScreenSize};
    ChildProcess m_program;
    QStringList m_environment; // the program's, under the setting
    int m_scale = 1;
    QString m_fileTag;
};

void TestE2eDisplaySettings::initTestCase_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::newRow("200 %") << Setting{
        {QStringLiteral("QT_SCALE_FACTOR=2")}, 2, QStringLiteral("2x")};
    QTest::newRow("font DPI 120, toolkit scaling off") << Setting{
        {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=120")},
        1,
        QStringLiteral("font-dpi-120")};
    QTest::newRow("font DPI 144, toolkit scaling off") << Setting{
        {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=144")},
        1,
        QStringLiteral("font-dpi-144")};
}

void TestE2eDisplaySettings::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(QELVARAN_PROGRAM)).isExecutable(),
             "the program is not built: " QELVARAN_PROGRAM);
    QVERIFY2(!Asset(QStringLiteral("Form1_Image1@2x.jpg")).isNull(),
             "the 2x tree is not in " QELVARAN_ASSETS_DIR);
    QVERIFY2(m_desktop.start(),
             qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
}

void TestE2eDisplaySettings::init()
{
    QFETCH_GLOBAL(Setting, setting);
    m_scale = setting.scale;
    m_fileTag = setting.fileTag;
    m_environment = m_desktop.programEnvironment();
    for (const QString& entry : setting.environment)
        m_environment = WithSetting(m_environment, entry);
}

void TestE2eDisplaySettings::cleanup()
{
    if (QTest::currentTestFailed()) {
        QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'-' + m_fileTag;
        if (QTest::currentDataTag())
            name += u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString file = outputFile(QStringLiteral("e2e-settings-failure-%1.png").arg(name));
        if (x().grabScreen().save(file))
            qInfo("The screen at the failure: %s", qPrintable(file));
    }
    m_program.stop();
}

std::optional<ClientWindow>
TestE2eDisplaySettings::waitForOnlyWindow(const WindowLook& look, std::chrono::milliseconds timeout)
{
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil(
        [&] {
            windows = x().clientWindows();
            std::erase_if(windows,
                          [this](const ClientWindow& w) { return w.pid != m_program.pid(); });
            return windows.size() == 1 && windows.front().viewable &&
                   windows.front().title == look.title &&
                   windows.front().clientArea.size() == look.designedClientSize * m_scale;
        },
        timeout);
    if (!shown) {
        QStringList seen;
        for (const ClientWindow& window : x().clientWindows())
            seen.append(window.describe());
        qWarning("Expected the %s alone at %dx; the program: %s; the desktop shows: %s", look.name,
                 m_scale, qPrintable(m_program.howItEnded()),
                 qPrintable(seen.join(QStringLiteral("; "))));
        return std::nullopt;
    }
    if (!x().syncWithWindowManager())
        return std::nullopt;
    return x().describe(windows.front().id);
}

// Starts the program with the current environment and clicks through to
// the main window.
std::optional<ClientWindow> TestE2eDisplaySettings::reachMainWindow()
{
    if (!m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, m_environment))
        return std::nullopt;
    const std::optional<ClientWindow> start = waitForOnlyWindow(StartWindow, StartUpTimeout);
    if (!start)
        return std::nullopt;
    clickIn(*start, StartEnterButton);
    const std::optional<ClientWindow> introduction =
        waitForOnlyWindow(IntroductionWindow, DefaultTimeout);
    if (!introduction)
        return std::nullopt;
    clickIn(*introduction, IntroductionEnterPicture);
    return waitForOnlyWindow(MainWindow, DefaultTimeout);
}

// `clientPoint` in pixels of the client area at 100 %.
void TestE2eDisplaySettings::clickIn(const ClientWindow& window, QPoint clientPoint)
{
    x().click(window.clientArea.topLeft() + clientPoint * m_scale);
}

// `part` in pixels of the client area at 100 %; the grab has the screen's own pixels.
QImage TestE2eDisplaySettings::grabClientArea(const ClientWindow& window, const QRect& part)
{
    const QRect shown = part & QRect(QPoint(0, 0), window.clientArea.size() / m_scale);
    return x()
        .grab(Scaled(shown, m_scale).translated(window.clientArea.topLeft()))
        .convertToFormat(QImage::Format_RGB32);
}

QString TestE2eDisplaySettings::outputFile(const QString& name) const
{
    return QDir(QStringLiteral(QELVARAN_E2E_OUTPUT_DIR)).filePath(name);
}

// The open top of the tree, pixel for pixel the drawing made for the
// screen's ratio; at 200 % full of detail that an enlarged 1x picture cannot
// have.
void TestE2eDisplaySettings::treeIsTheScreensDrawing()
{
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    const QImage expected = OverTree({}, OpenTree, main->clientArea, m_scale);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, OpenTree);
        return DifferentPixels(shown, expected) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ from the tree")
                                  .arg(DifferentPixels(shown, expected))
                                  .arg(expected.width() * expected.height())));
    if (m_scale > 1) {
        const double detail = DetailedBlockShare(shown);
        QVERIFY2(detail > 0.5,
                 qPrintable(
                     QStringLiteral("only %1 % of the 2x2 blocks carry detail").arg(detail * 100)));
    }
}

void TestE2eDisplaySettings::picturesLieOverTheTree_data()
{
    QTest::addColumn<QString>("picture"); // its file at 100 %
    QTest::addColumn<QRect>("place");     // in the client area at 100 %
    QTest::addColumn<QRect>("part");      // of it, where no other control lies over it
    QTest::addColumn<bool>("chosen");     // after a choice in the list
    // The exit picture, stacked higher, covers the lid's corner from column 688.
    QTest::newRow("placeholder lid")
        << QStringLiteral("Form1_Image2.gif") << QRect(536, 184, 209, 166)
        << QRect(536, 184, 152, 166) << false;
    // The list covers its lowest rows from row 344.
    QTest::newRow("information picture")
        << QStringLiteral("Form1_Image5.gif") << QRect(64, 272, 116, 80) << QRect(64, 272, 116, 72)
        << false;
    // Its last three columns overhang the window.
    QTest::newRow("exit picture") << QStringLiteral("Form1_Image6.gif") << QRect(688, 336, 68, 166)
                                  << QRect(688, 336, 68, 166) << false;
    // Once a prophet is chosen, on the right box's top face: the shrink
    // picture lies over the enlarge picture's left part, the biography box
    // over the lowest rows of both.
    QTest::newRow("enlarge picture") << QStringLiteral("Form1_Image3.gif")
                                     << QRect(568, 280, 116, 80) << QRect(588, 280, 96, 72) << true;
    QTest::newRow("shrink picture") << QStringLiteral("Form1_Image4.gif")
                                    << QRect(472, 280, 116, 80) << QRect(472, 280, 96, 72) << true;
}

// Each picture shows at its place as the screen's ratio draws it, with the
// tree through its transparent surroundings.
void TestE2eDisplaySettings::picturesLieOverTheTree()
{
    QFETCH(QString, picture);
    QFETCH(QRect, place);
    QFETCH(QRect, part);
    QFETCH(bool, chosen);
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    if (chosen)
        clickIn(*main, FirstListRow);
    const QImage expected = OverTree(picture, place, main->clientArea, m_scale, part);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, part);
        return DifferentPixels(shown, expected) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                  .arg(DifferentPixels(shown, expected))
                                  .arg(expected.width() * expected.height())));
}

void TestE2eDisplaySettings::markerLightsOverItsFlower_data()
{
    QTest::addColumn<QStringList>("keys"); // pressed after a click on the first row
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QRect>("flower"); // the marker's place, where nothing lies over it
    QTest::newRow("Adam, the white root flower")
        << QStringList{} << QStringLiteral("Form1_Image7.gif") << QRect(312, 464, 65, 61);
    // Job's marker reaches over the information picture's top rows.
    QTest::newRow("Job, a star flower")
        << QStringList{QStringLiteral("Down")} << QStringLiteral("Form1_Image11.gif")
        << QRect(64, 232, 50, 40);
}

// The chosen prophet's marker lights exactly over his flower: the screen
// there is the marker laid over the tree, its ring pure red on every side.
void TestE2eDisplaySettings::markerLightsOverItsFlower()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, marker);
    QFETCH(QRect, flower);
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    const QImage unlit = OverTree({}, flower, main->clientArea, m_scale);
    const QImage lit = OverTree(marker, flower, main->clientArea, m_scale);
    QVERIFY(waitUntil([&] { return DifferentPixels(grabClientArea(*main, flower), unlit) == 0; }));

    clickIn(*main, FirstListRow);
    if (!keys.isEmpty()) {
        // The keys go to the list once the click has chosen its first row
        // (Adam's ring lit) and the window is active.
        const QRect adam(312, 464, 65, 61);
        const QImage adamLit =
            OverTree(QStringLiteral("Form1_Image7.gif"), adam, main->clientArea, m_scale);
        QVERIFY(waitUntil([&] {
            return DifferentPixels(grabClientArea(*main, adam), adamLit) == 0 &&
                   x().activeWindow() == main->id;
        }));
        for (const QString& key : keys)
            x().pressKey(key);
    }
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, flower);
        return DifferentPixels(shown, lit) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ from the lit marker")
                                  .arg(DifferentPixels(shown, lit))
                                  .arg(lit.width() * lit.height())));
    // The ring is pure red, 3 pixels wide at 100 % and at least 5 of its 6 at
    // 200 % (the twins' rings are drawn with the finer pixels' rounding).
    const int middle = shown.height() / 2;
    int red = 0;
    for (int x = 0; x < shown.width() / 4; ++x)
        red += shown.pixel(x, middle) == qRgb(255, 0, 0) ? 1 : 0;
    QVERIFY2(red >= 2 * m_scale + 1, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
    if (m_scale > 1)
        QVERIFY(grabClientArea(*main, QRect(QPoint(0, 0), MainWindow.designedClientSize))
                    .save(outputFile(QStringLiteral("e2e-main-window-2x.png"))));
}

// Where the toolkit does not scale, the main window with a prophet chosen is
// the 100 % window pixel for pixel, its list and biography box included.
void TestE2eDisplaySettings::mainWindowIsThe100PercentWindow()
{
    if (m_scale != 1)
        QSKIP("compared picture by picture at other ratios");
    const auto chosenMainWindow = [this] {
        const std::optional<ClientWindow> main = reachMainWindow();
        if (!main)
            return QImage();
        clickIn(*main, FirstListRow);
        const QRect whole(QPoint(0, 0), MainWindow.designedClientSize);
        QImage shown;
        // Drawn to the end: Adam's ring lit, and the same in two grabs with
        // the window manager's work done between them.
        const auto ringLit = [&] {
            for (int x = 312; x < 320; ++x) {
                if (shown.pixel(x, 494) == qRgb(255, 0, 0))
                    return true;
            }
            return false;
        };
        waitUntil([&] {
            shown = grabClientArea(*main, whole);
            return ringLit() && x().syncWithWindowManager() &&
                   shown == grabClientArea(*main, whole);
        });
        return shown;
    };
    const QImage underSetting = chosenMainWindow();
    QVERIFY(!underSetting.isNull());

    m_environment = m_desktop.programEnvironment();
    const QImage atHundred = chosenMainWindow();
    QVERIFY(!atHundred.isNull());
    QVERIFY2(DifferentPixels(underSetting, atHundred) == 0,
             qPrintable(QStringLiteral("%1 pixels differ from the 100 % window")
                            .arg(DifferentPixels(underSetting, atHundred))));
}

QTEST_GUILESS_MAIN(TestE2eDisplaySettings)
#include "test_e2e_display_settings.moc"
