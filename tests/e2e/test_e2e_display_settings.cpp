// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The real program under the display settings its users run, on a
// 2560x2048 Xvfb display under openbox: the toolkit's scale factor at 2, as a
// 4K monitor at 200 % is, and a font density of 120 or 144 dots per inch with
// the toolkit's own scaling turned off, as some desktops set it. Each time the
// windows must be the 100 % windows, twice as large where the toolkit's device
// pixel ratio is 2: every picture where it belongs over the tree (the ring on
// its flower, the picture buttons on their glass boxes), drawn from the
// pictures made for that ratio, not from others enlarged.
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/pixels.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/screen_scale.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QFileInfo>
#include <QPainter>
#include <QTest>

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

QRect Scaled(const QRect& rect, int scale)
{
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

QImage Asset(const QString& fileName)
{
    return AssetPicture(fileName, QImage::Format_ARGB32_Premultiplied);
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
        Asset(PictureFile(QLatin1String(TreePicture), scale)).copy(Scaled(place, scale));
    if (!picture.isEmpty()) {
        QPainter painter(&expected);
        painter.drawImage(0, 0, Asset(PictureFile(picture, scale)));
    }
    return expected.copy(QRect((shown.topLeft() - place.topLeft()) * scale, shown.size() * scale))
        .convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ by more than a shade or two in any channel.
int DifferentPixels(const QImage& shown, const QImage& expected)
{
    return qelvaran::e2e::DifferentPixels(shown, expected, 2);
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
    // Starts the program with the current environment and clicks through to
    // the main window.
    std::optional<ClientWindow> reachMainWindow();

    DesktopSession m_desktop{ScreenSize};
    ChildProcess m_program;
    ProgramWalk m_walk{m_desktop, m_program};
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
    QVERIFY2(!Asset(PictureFile(QLatin1String(TreePicture), 2)).isNull(),
             "the 2x tree is not in " QELVARAN_ASSETS_DIR);
    QVERIFY2(m_desktop.start(),
             qPrintable(QStringLiteral("no test desktop: ") + m_desktop.error()));
}

void TestE2eDisplaySettings::init()
{
    QFETCH_GLOBAL(Setting, setting);
    m_scale = setting.scale;
    m_walk.setScale(ScreenScale(setting.scale * 100));
    m_fileTag = setting.fileTag;
    m_environment = m_desktop.programEnvironment();
    for (const QString& entry : std::as_const(setting.environment))
        m_environment = WithSetting(m_environment, entry);
}

void TestE2eDisplaySettings::cleanup()
{
    SaveScreenOnFailure(x(), QStringLiteral("e2e-settings-failure"), m_fileTag);
    m_program.stop();
}

std::optional<ClientWindow> TestE2eDisplaySettings::reachMainWindow()
{
    if (!m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, m_environment))
        return std::nullopt;
    return m_walk.reach(MainWindow);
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
        shown = m_walk.grabClientArea(*main, OpenTree);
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
    const auto row = [](const char* name, const PictureLook& picture, const QRect& part,
                        bool chosen) {
        QTest::newRow(name) << QString::fromLatin1(picture.file) << picture.place << part << chosen;
    };
    // The exit picture, stacked higher, covers the lid's corner from column 688.
    row("placeholder lid", PlaceholderLid, QRect(536, 184, 152, 166), false);
    // The list covers its lowest rows from row 344.
    row("information picture", InformationPicture, QRect(64, 272, 116, 72), false);
    // Its last three columns overhang the window.
    row("exit picture", ExitPicture, QRect(688, 336, 68, 166), false);
    // Once a prophet is chosen, on the right box's top face: the shrink
    // picture lies over the enlarge picture's left part, the biography box
    // over the lowest rows of both.
    row("enlarge picture", EnlargePicture, QRect(588, 280, 96, 72), true);
    row("shrink picture", ShrinkPicture, QRect(472, 280, 96, 72), true);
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
        m_walk.clickIn(*main, FirstListRow);
    const QImage expected = OverTree(picture, place, main->clientArea, m_scale, part);
    QImage shown;
    const bool same = waitUntil([&] {
        shown = m_walk.grabClientArea(*main, part);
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
        << QStringList{} << QString::fromLatin1(AdamMarker.file) << AdamMarker.place;
    // Job's marker reaches over the information picture's top rows.
    QTest::newRow("Job, a star flower")
        << QStringList{QStringLiteral("Down")} << QString::fromLatin1(JobMarker.file)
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
    QVERIFY(waitUntil(
        [&] { return DifferentPixels(m_walk.grabClientArea(*main, flower), unlit) == 0; }));

    m_walk.clickIn(*main, FirstListRow);
    if (!keys.isEmpty()) {
        // The keys go to the list once the click has chosen its first row
        // (Adam's ring lit) and the window is active.
        const QRect adam = AdamMarker.place;
        const QImage adamLit =
            OverTree(QString::fromLatin1(AdamMarker.file), adam, main->clientArea, m_scale);
        QVERIFY(waitUntil([&] {
            return DifferentPixels(m_walk.grabClientArea(*main, adam), adamLit) == 0 &&
                   x().activeWindow() == main->id;
        }));
        for (const QString& key : keys)
            x().pressKey(key);
    }
    QImage shown;
    const bool same = waitUntil([&] {
        shown = m_walk.grabClientArea(*main, flower);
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
        red += shown.pixel(x, middle) == RingRed ? 1 : 0;
    QVERIFY2(red >= 2 * m_scale + 1, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
    if (m_scale > 1)
        QVERIFY(m_walk.grabClientArea(*main).save(
            OutputFile(QStringLiteral("e2e-main-window-2x.png"))));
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
        m_walk.clickIn(*main, FirstListRow);
        QImage shown;
        // Drawn to the end: Adam's ring lit (on his marker's middle row,
        // within its first 8 columns), and the same in two grabs with the
        // window manager's work done between them.
        const QRect adam = AdamMarker.place;
        const auto ringLit = [&] {
            for (int x = adam.left(); x < adam.left() + 8; ++x) {
                if (shown.pixel(x, adam.center().y()) == RingRed)
                    return true;
            }
            return false;
        };
        waitUntil([&] {
            shown = m_walk.grabClientArea(*main);
            return ringLit() && x().syncWithWindowManager() &&
                   shown == m_walk.grabClientArea(*main);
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
