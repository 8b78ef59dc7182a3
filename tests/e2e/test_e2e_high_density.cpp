// The real program on a high-density screen: a 2560x2048 Xvfb display under
// openbox with the toolkit's scale factor at 2, as a 4K monitor at 200 % is.
// The screen must show the pictures drawn at twice the resolution, not the
// ordinary ones enlarged, and every marker must still light over its flower.
#include "desktop_session.h"
#include "wait.h"
#include "x_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace qelvaran::e2e;

namespace {

constexpr int Scale = 2;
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

QRect Scaled(const QRect& rect)
{
    return QRect(rect.topLeft() * Scale, rect.size() * Scale);
}

QImage Asset(const QString& fileName)
{
    return QImage(QStringLiteral(QELVARAN_ASSETS_DIR "/") + fileName)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the screen shows where a picture lies over the tree: the 2x tree with
// the picture's 2x twin laid over it at its place, cut to `part` (by default
// the whole place) and to the window.
QImage OverTree(const QString& twin, const QRect& place, const QRect& clientArea, QRect part = {})
{
    if (part.isNull())
        part = place;
    const QRect shown = part & QRect(QPoint(0, 0), clientArea.size() / Scale);
    QImage expected = Asset(QStringLiteral("Form1_Image1@2x.jpg")).copy(Scaled(place));
    if (!twin.isEmpty()) {
        QPainter painter(&expected);
        painter.drawImage(0, 0, Asset(twin));
    }
    return expected.copy(QRect((shown.topLeft() - place.topLeft()) * Scale, shown.size() * Scale))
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

class TestE2eHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeIsTheDenseDrawing();
    void picturesLieOverTheTree_data();
    void picturesLieOverTheTree();
    void markerLightsOverItsFlower();

private:
    XDriver& x() { return m_desktop.driver(); }
    std::optional<ClientWindow> waitForOnlyWindow(const WindowLook& look,
                                                  std::chrono::milliseconds timeout);
    std::optional<ClientWindow> reachMainWindow();
    QImage grabClientArea(const ClientWindow& window, const QRect& part);
    QString outputFile(const QString& name) const;

    DesktopSession m_desktop{ScreenSize};
    ChildProcess m_program;
};

void TestE2eHighDensity::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(QELVARAN_PROGRAM)).isExecutable(),
             "the program is not built: " QELVARAN_PROGRAM);
    QVERIFY2(!Asset(QStringLiteral("Form1_Image1@2x.jpg")).isNull(),
             "the 2x tree is not in " QELVARAN_ASSETS_DIR);
    QVERIFY2(m_desktop.start(),
             qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
}

void TestE2eHighDensity::init()
{
    QStringList environment = m_desktop.programEnvironment();
    environment.append(QStringLiteral("QT_SCALE_FACTOR=%1").arg(Scale));
    QVERIFY(m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, environment));
}

void TestE2eHighDensity::cleanup()
{
    if (QTest::currentTestFailed()) {
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            name += u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString file = outputFile(QStringLiteral("e2e-2x-failure-%1.png").arg(name));
        if (x().grabScreen().save(file))
            qInfo("The screen at the failure: %s", qPrintable(file));
    }
    m_program.stop();
}

std::optional<ClientWindow> TestE2eHighDensity::waitForOnlyWindow(const WindowLook& look,
                                                                  std::chrono::milliseconds timeout)
{
    std::vector<ClientWindow> windows;
    const bool shown = waitUntil(
        [&] {
            windows = x().clientWindows();
            std::erase_if(windows,
                          [this](const ClientWindow& w) { return w.pid != m_program.pid(); });
            return windows.size() == 1 && windows.front().viewable &&
                   windows.front().title == look.title &&
                   windows.front().clientArea.size() == look.designedClientSize * Scale;
        },
        timeout);
    if (!shown) {
        QStringList seen;
        for (const ClientWindow& window : x().clientWindows())
            seen.append(window.describe());
        qWarning("Expected the %s alone at %dx; the program: %s; the desktop shows: %s", look.name,
                 Scale, qPrintable(m_program.howItEnded()),
                 qPrintable(seen.join(QStringLiteral("; "))));
        return std::nullopt;
    }
    if (!x().syncWithWindowManager())
        return std::nullopt;
    return x().describe(windows.front().id);
}

std::optional<ClientWindow> TestE2eHighDensity::reachMainWindow()
{
    const std::optional<ClientWindow> start = waitForOnlyWindow(StartWindow, StartUpTimeout);
    if (!start)
        return std::nullopt;
    x().click(start->clientArea.topLeft() + StartEnterButton * Scale);
    const std::optional<ClientWindow> introduction =
        waitForOnlyWindow(IntroductionWindow, DefaultTimeout);
    if (!introduction)
        return std::nullopt;
    x().click(introduction->clientArea.topLeft() + IntroductionEnterPicture * Scale);
    return waitForOnlyWindow(MainWindow, DefaultTimeout);
}

// `part` in pixels of the client area at 100 %; the grab has the screen's own pixels.
QImage TestE2eHighDensity::grabClientArea(const ClientWindow& window, const QRect& part)
{
    const QRect shown = part & QRect(QPoint(0, 0), window.clientArea.size() / Scale);
    return x()
        .grab(Scaled(shown).translated(window.clientArea.topLeft()))
        .convertToFormat(QImage::Format_RGB32);
}

QString TestE2eHighDensity::outputFile(const QString& name) const
{
    return QDir(QStringLiteral(QELVARAN_E2E_OUTPUT_DIR)).filePath(name);
}

// The open top of the tree, pixel for pixel the 2x drawing, and full of
// detail that an enlarged 1x picture cannot have.
void TestE2eHighDensity::treeIsTheDenseDrawing()
{
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    const QImage expected = OverTree({}, OpenTree, main->clientArea);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, OpenTree);
        return DifferentPixels(shown, expected) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ from the 2x tree")
                                  .arg(DifferentPixels(shown, expected))
                                  .arg(expected.width() * expected.height())));
    const double detail = DetailedBlockShare(shown);
    QVERIFY2(
        detail > 0.5,
        qPrintable(QStringLiteral("only %1 % of the 2x2 blocks carry detail").arg(detail * 100)));
}

void TestE2eHighDensity::picturesLieOverTheTree_data()
{
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QRect>("place"); // in the client area at 100 %
    QTest::addColumn<QRect>("part");  // of it, where no other control lies over it
    // The exit picture, stacked higher, covers the lid's corner from column 688.
    QTest::newRow("placeholder lid") << QStringLiteral("Form1_Image2@2x.png")
                                     << QRect(536, 184, 209, 166) << QRect(536, 184, 152, 166);
    // The list covers its lowest rows from row 344.
    QTest::newRow("information picture") << QStringLiteral("Form1_Image5@2x.png")
                                         << QRect(64, 272, 116, 80) << QRect(64, 272, 116, 72);
    // Its last three columns overhang the window.
    QTest::newRow("exit picture") << QStringLiteral("Form1_Image6@2x.png")
                                  << QRect(688, 336, 68, 166) << QRect(688, 336, 68, 166);
}

// Each picture visible in a new main window shows as its 2x twin at twice its
// place, with the 2x tree through its transparent surroundings.
void TestE2eHighDensity::picturesLieOverTheTree()
{
    QFETCH(QString, twin);
    QFETCH(QRect, place);
    QFETCH(QRect, part);
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    const QImage expected = OverTree(twin, place, main->clientArea, part);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, part);
        return DifferentPixels(shown, expected) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                  .arg(DifferentPixels(shown, expected))
                                  .arg(expected.width() * expected.height())));
}

// The first row's marker, Adam's (Image7), lights exactly over the white root
// flower: the screen there is the 2x marker laid over the 2x tree.
void TestE2eHighDensity::markerLightsOverItsFlower()
{
    const QRect adam(312, 464, 65, 61);
    const std::optional<ClientWindow> main = reachMainWindow();
    QVERIFY(main);
    const QImage unlit = OverTree({}, adam, main->clientArea);
    const QImage lit = OverTree(QStringLiteral("Form1_Image7@2x.png"), adam, main->clientArea);
    QVERIFY(waitUntil([&] { return DifferentPixels(grabClientArea(*main, adam), unlit) == 0; }));

    x().click(main->clientArea.topLeft() + FirstListRow * Scale);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = grabClientArea(*main, adam);
        return DifferentPixels(shown, lit) == 0;
    });
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ from the lit marker")
                                  .arg(DifferentPixels(shown, lit))
                                  .arg(lit.width() * lit.height())));
    // The ring is pure red, twice as wide as at 100 %, on every side.
    const int middle = shown.height() / 2;
    int red = 0;
    for (int x = 0; x < shown.width() / 4; ++x)
        red += shown.pixel(x, middle) == qRgb(255, 0, 0) ? 1 : 0;
    QVERIFY2(red >= 3 * Scale, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
    QVERIFY(grabClientArea(*main, QRect(QPoint(0, 0), MainWindow.designedClientSize))
                .save(outputFile(QStringLiteral("e2e-main-window-2x.png"))));
}

QTEST_GUILESS_MAIN(TestE2eHighDensity)
#include "test_e2e_high_density.moc"
