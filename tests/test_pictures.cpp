// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Pictures for the screen's density: the 1x file on an ordinary screen, its
// twin drawn at twice the resolution above that, always covering the same
// rectangle. The test runs on three screens side by side, given to the
// offscreen platform before the application starts, as a laptop at 200 %
// beside monitors at 100 % and 150 %: the windows open on the first, where
// they must take the twins, and follow the others when they are moved there.
#include "shell/controls/picture_control.h"
#include "shell/pictures.h"
#include "shell/window_lifetime.h"
#include "tests/main_window_fixture.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// Pixels compared as they are drawn: premultiplied, whatever colour a
// transparent pixel has in its file, and without a device pixel ratio.
QImage Normalised(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

QImage Asset(const QString& fileName)
{
    return Normalised(QImage(QStringLiteral(":/assets/") + fileName));
}

QImage Pixels(const QPixmap& picture)
{
    return Normalised(picture.toImage());
}

// The screens the windows are moved across, by name, and their ratios.
struct Screen {
    const char* name;
    qreal ratio;
};
constexpr Screen Laptop{"laptop", 2.0};
constexpr Screen Monitor{"monitor", 1.0};
constexpr Screen WideMonitor{"wide monitor", 1.5};

// The platform's screens, side by side in their own pixels: the laptop first
// (the primary). Each gives its scale as an X11 desktop does, by its logical
// dots per inch over 96, from which the toolkit scales the windows on it (a
// device pixel ratio of the platform's own, which Qt 6.4's offscreen windows
// took from their screen, Qt 6.8's no longer do). Each is 1280 x 1024 in the
// toolkit's pixels.
constexpr char ScreenConfiguration[] = R"({
  "screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 2560, "height": 2048,
     "logicalDpi": 192, "logicalBaseDpi": 96},
    {"name": "monitor", "x": 2560, "y": 0, "width": 1280, "height": 1024,
     "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "wide monitor", "x": 3840, "y": 0, "width": 1920, "height": 1536,
     "logicalDpi": 144, "logicalBaseDpi": 96}
  ]
})";

QScreen* ScreenNamed(const char* name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// What a picture shows at a ratio, from the asset files: up to 1 the 1x file,
// at 2 its twin as drawn, at other ratios the twin smoothly scaled to the
// screen's pixels.
QImage ExpectedPixels(const QString& fileName, qreal ratio)
{
    if (ratio <= 1.0)
        return Asset(fileName);
    const QFileInfo file(fileName);
    const QString twin = file.completeBaseName() + QStringLiteral("@2x.") +
                         (file.suffix() == u"jpg" ? QStringLiteral("jpg") : QStringLiteral("png"));
    if (ratio == 2.0)
        return Asset(twin);
    const QSize plain = Asset(fileName).size();
    const QSize pixels(qRound(plain.width() * ratio), qRound(plain.height() * ratio));
    return Normalised(QImage(QStringLiteral(":/assets/") + twin)
                          .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A control that shows a picture, with the asset it shows.
struct ShownPicture {
    PictureControl* control;
    QString fileName;

    QPixmap picture() const { return control->picture(); }
};

QList<ShownPicture> ShownPictures(WindowKind kind)
{
    QList<ShownPicture> controls;
    const auto add = [&](const char* name, const QString& fileName) {
        PictureControl* control = FindIn<PictureControl>(kind, name);
        QVERIFY2(control, name);
        controls.append({control, fileName});
    };
    switch (kind) {
    case WindowKind::Main:
        add("Image1", QStringLiteral("Form1_Image1.jpg"));
        for (int number = 2; number <= 31; ++number) {
            const QByteArray name = "Image" + QByteArray::number(number);
            add(name.constData(), QStringLiteral("Form1_%1.gif").arg(QLatin1String(name)));
        }
        break;
    case WindowKind::Introduction:
        add("Picture1", QStringLiteral("Form2_Picture1.gif"));
        break;
    case WindowKind::Information:
        add("Image1", QStringLiteral("Form3_Image1.jpg"));
        add("Image2", QStringLiteral("Form3_Image2.bmp"));
        break;
    case WindowKind::Start:
        break;
    }
    return controls;
}

// Watches every paint of the picture controls: each must find its picture
// already made for the ratio it paints at.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QList<ShownPicture>& controls)
        : m_controls(controls)
    {
        for (const ShownPicture& control : std::as_const(m_controls))
            control.control->installEventFilter(this);
    }

    int paints() const { return m_paints; }
    const QStringList& faults() const { return m_faults; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        for (const ShownPicture& control : std::as_const(m_controls)) {
            if (control.control != watched)
                continue;
            ++m_paints;
            const qreal painted = control.control->devicePixelRatioF();
            const qreal made = control.picture().devicePixelRatio();
            if (!qFuzzyCompare(painted, made))
                m_faults.append(QStringLiteral("%1 painted at %2 with a picture for %3")
                                    .arg(control.control->objectName())
                                    .arg(painted)
                                    .arg(made));
        }
        return false;
    }

private:
    QList<ShownPicture> m_controls;
    int m_paints = 0;
    QStringList m_faults;
};

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pictureForRatio_data();
    void pictureForRatio();
    void mainWindowShowsTwinsOnDenseScreen();
    void informationWindowShowsTwinsOnDenseScreen();
    void picturesFollowTheWindowToOtherScreens_data();
    void picturesFollowTheWindowToOtherScreens();
    void treeShowsTheOtherScreensDrawing();
};

void TestPictures::initTestCase()
{
    // A platform given on the command line replaces the test's own screens.
    for (const Screen& screen : {Laptop, Monitor, WideMonitor})
        QVERIFY2(ScreenNamed(screen.name) &&
                     ScreenNamed(screen.name)->devicePixelRatio() == screen.ratio,
                 "the test's screens are missing: run it without -platform");
    QCOMPARE(QGuiApplication::primaryScreen(), ScreenNamed(Laptop.name));
    RegisterWindows();
}

void TestPictures::cleanup()
{
    UnloadAllWindows();
}

void TestPictures::pictureForRatio_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("source"); // the file whose pixels are shown as they are, if any
    QTest::addColumn<QSize>("pixels");

    const QString marker = QStringLiteral("Form1_Image7.gif"); // 65 x 61
    const QString tree = QStringLiteral("Form1_Image1.jpg");   // 753 x 635
    const QString banner = QStringLiteral("Form3_Image2.bmp"); // 380 x 156
    QTest::newRow("marker at 100 %") << marker << 1.0 << marker << QSize(65, 61);
    QTest::newRow("marker at 200 %")
        << marker << 2.0 << QStringLiteral("Form1_Image7@2x.png") << QSize(130, 122);
    QTest::newRow("marker at 150 %") << marker << 1.5 << QString() << QSize(98, 92);
    QTest::newRow("marker at 300 %") << marker << 3.0 << QString() << QSize(195, 183);
    QTest::newRow("tree at 100 %") << tree << 1.0 << tree << QSize(753, 635);
    QTest::newRow("tree at 200 %")
        << tree << 2.0 << QStringLiteral("Form1_Image1@2x.jpg") << QSize(1506, 1270);
    QTest::newRow("tree at 125 %") << tree << 1.25 << QString() << QSize(941, 794);
    QTest::newRow("banner at 200 %")
        << banner << 2.0 << QStringLiteral("Form3_Image2@2x.png") << QSize(760, 312);
    QTest::newRow("below 100 %: the 1x file") << banner << 0.75 << banner << QSize(380, 156);
}

// Each picture carries the ratio it was made for, so that it covers the
// rectangle of the 1x picture; at 100 % and 200 % its pixels are the file's
// own, at other ratios the twin smoothly scaled.
void TestPictures::pictureForRatio()
{
    QFETCH(QString, fileName);
    QFETCH(qreal, ratio);
    QFETCH(QString, source);
    QFETCH(QSize, pixels);

    const QPixmap picture = LoadPicture(fileName, ratio);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), pixels);
    const qreal expectedRatio = ratio < 1.0 ? 1.0 : ratio;
    QCOMPARE(picture.devicePixelRatio(), expectedRatio);
    const QSize plain = Asset(fileName).size();
    const QSizeF covered = picture.deviceIndependentSize();
    QVERIFY2(
        std::abs(covered.width() - plain.width()) < 1.0 &&
            std::abs(covered.height() - plain.height()) < 1.0,
        qPrintable(QStringLiteral("covers %1 x %2").arg(covered.width()).arg(covered.height())));
    if (!source.isEmpty()) {
        QCOMPARE(Pixels(picture), Asset(source));
    } else {
        // Scaled from the twin, not from the 1x file: the same as the toolkit's
        // smooth scaling of the twin to these pixels.
        const QString twin = fileName == u"Form1_Image1.jpg"
                                 ? QStringLiteral("Form1_Image1@2x.jpg")
                                 : QStringLiteral("Form1_Image7@2x.png");
        const QImage fromTwin =
            Normalised(QImage(QStringLiteral(":/assets/") + twin)
                           .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QCOMPARE(Pixels(picture), fromTwin);
    }
}

// On the 200 % screen the main window's 31 pictures are the twins, each over
// the same rectangle as its 1x picture would be.
void TestPictures::mainWindowShowsTwinsOnDenseScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    Show(WindowKind::Main);
    QVERIFY(MainWindow());
    QCOMPARE(PictureRatio(*MainWindow()), 2.0);
    for (int number = 1; number <= 31; ++number) {
        const ImageControl* control = Image(number);
        QVERIFY(control);
        const QPixmap& picture = control->picture();
        const QString twin = number == 1 ? QStringLiteral("Form1_Image1@2x.jpg")
                                         : QStringLiteral("Form1_Image%1@2x.png").arg(number);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(Pixels(picture), Asset(twin));
        QCOMPARE(picture.deviceIndependentSize().toSize(), control->size());
    }
}

void TestPictures::informationWindowShowsTwinsOnDenseScreen()
{
    Show(WindowKind::Information);
    Form* window = LoadedWindow(WindowKind::Information);
    QVERIFY(window);
    const auto* banner = window->findChild<ImageControl*>(QStringLiteral("Image2"));
    const auto* copy = window->findChild<ImageControl*>(QStringLiteral("Image1"));
    QVERIFY(banner && copy);
    QCOMPARE(Pixels(banner->picture()), Asset(QStringLiteral("Form3_Image2@2x.png")));
    QCOMPARE(Pixels(copy->picture()), Asset(QStringLiteral("Form3_Image1@2x.jpg")));
    QCOMPARE(banner->picture().deviceIndependentSize().toSize(), QSize(380, 156));
}

void TestPictures::picturesFollowTheWindowToOtherScreens_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::newRow("main window") << WindowKind::Main;
    QTest::newRow("introduction window") << WindowKind::Introduction;
    QTest::newRow("information window") << WindowKind::Information;
}

// Moved from screen to screen, a window shows each screen's own pictures,
// decoded once on its arrival, before it paints there; a move within a
// screen decodes nothing, and neither does painting.
void TestPictures::picturesFollowTheWindowToOtherScreens()
{
    QFETCH(WindowKind, kind);
    Show(kind);
    Form* window = LoadedWindow(kind);
    QVERIFY(window);
    const QList<ShownPicture> controls = ShownPictures(kind);
    QVERIFY(!controls.isEmpty());
    PaintWatch watch(controls);

    for (const Screen& screen : {Monitor, WideMonitor, Laptop, Monitor}) {
        const QString where = QString::fromLatin1(screen.name);
        QScreen* target = ScreenNamed(screen.name);
        QVERIFY2(target, qPrintable(where));
        window->move(target->geometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(window->screen(), target);
        QCoreApplication::processEvents();
        QCOMPARE(window->devicePixelRatioF(), screen.ratio);

        std::map<QWidget*, qint64> decoded;
        for (const ShownPicture& control : controls) {
            const QPixmap picture = control.picture();
            const QString name = control.control->objectName() + QStringLiteral(" on the ") + where;
            QVERIFY2(picture.devicePixelRatio() == screen.ratio, qPrintable(name));
            QVERIFY2(Pixels(picture) == ExpectedPixels(control.fileName, screen.ratio),
                     qPrintable(name));
            QVERIFY2(std::abs(picture.deviceIndependentSize().width() -
                              Asset(control.fileName).width()) < 1.0,
                     qPrintable(name));
            decoded[control.control] = picture.cacheKey();
        }

        // Within the screen, and in painting, the pictures stay as they are.
        window->move(window->pos() + QPoint(25, 15));
        QCoreApplication::processEvents();
        for (const ShownPicture& control : controls) {
            control.control->repaint();
            QVERIFY2(control.picture().cacheKey() == decoded[control.control],
                     qPrintable(control.control->objectName() + QStringLiteral(" decoded again")));
        }
    }
    QVERIFY(watch.paints() > 0);
    QVERIFY2(watch.faults().isEmpty(), qPrintable(watch.faults().join(QStringLiteral("; "))));
}

// What the window shows on each screen: the open top of the tree, in the
// screen's own pixels, is that screen's drawing of it.
void TestPictures::treeShowsTheOtherScreensDrawing()
{
    Show(WindowKind::Main);
    Form* window = MainWindow();
    const QRect openTree(0, 0, 753, 184); // where no other picture lies over it
    for (const Screen& screen : {Monitor, Laptop}) {
        window->move(ScreenNamed(screen.name)->geometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(window->devicePixelRatioF(), screen.ratio);
        const QPixmap shown = window->grab(openTree);
        QCOMPARE(shown.devicePixelRatio(), screen.ratio);
        const QRect pixels(QPoint(0, 0), openTree.size() * screen.ratio);
        QCOMPARE(Normalised(shown.toImage()).copy(pixels),
                 ExpectedPixels(QStringLiteral("Form1_Image1.jpg"), screen.ratio).copy(pixels));
    }
}

int main(int argc, char* argv[])
{
    // The screens, given to the platform before the toolkit starts.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(ScreenConfiguration) != qint64(sizeof ScreenConfiguration - 1))
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration));
    QApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
