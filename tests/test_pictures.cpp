// Pictures for the screen's density: the 1x file on an ordinary screen, its
// twin drawn at twice the resolution above that, always covering the same
// rectangle. The whole test runs on a screen at 200 % (the toolkit's scale
// factor 2, set before the application starts), where the windows must take
// the twins.
#include "main_window_fixture.h"
#include "pictures.h"
#include "window_lifetime.h"
#include "window_set.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QtTest>

#include <cmath>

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
};

void TestPictures::initTestCase()
{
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

// On this 200 % screen the main window's 31 pictures are the twins, each over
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

int main(int argc, char* argv[])
{
    // The screen at 200 %, as a 4K monitor is, before the toolkit starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
