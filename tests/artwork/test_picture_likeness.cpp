// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The tolerance by which the artwork check accepts pictures written by other
// libraries: what another encoder or quantiser does to a committed picture
// (another format, another dither, a level off) passes, and small real
// changes of the drawing (a ring moved by a pixel or in another red, a speck
// of 3 x 3 pixels, a hairline, the whole picture a little brighter, a lost
// image of the icon) fail.
#include "tests/artwork/picture_likeness.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace qelvaran::testing;

namespace {

QByteArray Committed(const QString& name)
{
    QFile file(QStringLiteral(QELVARAN_ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Decoded(const QString& name)
{
    return QImage::fromData(Committed(name)).convertToFormat(QImage::Format_ARGB32);
}

QByteArray Encoded(const QImage& image, const char* format = "png")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every pixel that is not transparent changed: Change(x, y, pixel) gives its
// colour channels' change in levels.
using Change = std::function<int(int x, int y, QRgb pixel)>;
QImage Changed(QImage image, const Change& change)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            const int levels = change(x, y, pixel);
            const auto moved = [levels](int value) { return std::clamp(value + levels, 0, 255); };
            line[x] =
                qRgba(moved(qRed(pixel)), moved(qGreen(pixel)), moved(qBlue(pixel)), qAlpha(pixel));
        }
    }
    return image;
}

// Another quantiser's dither: each pixel two levels off the committed one,
// up and down in turn, so that the picture as a whole stays as it was.
QImage Dithered(const QImage& image)
{
    return Changed(image, [](int x, int y, QRgb) { return (x + y) % 2 ? 2 : -2; });
}

QImage Brightened(const QImage& image, int levels)
{
    return Changed(image, [levels](int, int, QRgb) { return levels; });
}

// The marker's ring, and only the ring, in another red: lighter by 48 levels.
QImage Reddened(const QImage& image)
{
    return Changed(image, [](int, int, QRgb pixel) {
        return qAlpha(pixel) == 255 && qRed(pixel) > 160 && qGreen(pixel) < 80 ? 48 : 0;
    });
}

QImage Painted(QImage image, const std::function<void(QPainter&)>& paint)
{
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

QImage Moved(const QImage& image, int dx)
{
    QImage moved(image.size(), QImage::Format_ARGB32);
    moved.fill(Qt::transparent);
    QPainter painter(&moved);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dx, 0, image);
    return moved;
}

} // namespace

class TestPictureLikeness : public QObject {
    Q_OBJECT

private slots:
    void likeness_data();
    void likeness();
    void iconWithAnImageLess();
};

void TestPictureLikeness::likeness_data()
{
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QByteArray>("committed");
    QTest::addColumn<bool>("alike");

    const QString tree = QStringLiteral("Form1_Image1.jpg");
    const QString treeTwin = QStringLiteral("Form1_Image1@2x.jpg");
    const QString marker = QStringLiteral("Form1_Image7.gif");
    const QString markerTwin = QStringLiteral("Form1_Image7@2x.png");
    const QString button = QStringLiteral("Form1_Image3.gif");
    const QString banner = QStringLiteral("Form3_Image2.bmp");

    // What other libraries do to the same drawing.
    QTest::newRow("the tree as committed") << Committed(tree) << Committed(tree) << true;
    QTest::newRow("the tree's twin in another format")
        << Encoded(Decoded(treeTwin)) << Committed(treeTwin) << true;
    QTest::newRow("a marker in another dither")
        << Encoded(Dithered(Decoded(marker))) << Committed(marker) << true;
    QTest::newRow("a marker's twin in another dither")
        << Encoded(Dithered(Decoded(markerTwin))) << Committed(markerTwin) << true;
    QTest::newRow("the banner in another dither")
        << Encoded(Dithered(Decoded(banner))) << Committed(banner) << true;
    QTest::newRow("a button a level brighter")
        << Encoded(Brightened(Decoded(button), 1)) << Committed(button) << true;

    // Small real changes of the drawing.
    QTest::newRow("a marker moved by a pixel")
        << Encoded(Moved(Decoded(marker), 1)) << Committed(marker) << false;
    QTest::newRow("a marker's twin moved by a pixel")
        << Encoded(Moved(Decoded(markerTwin), 1)) << Committed(markerTwin) << false;
    QTest::newRow("a marker's ring in another red")
        << Encoded(Reddened(Decoded(marker))) << Committed(marker) << false;
    QTest::newRow("a speck on the tree") << Encoded(Painted(Decoded(tree), [](QPainter& painter) {
        painter.fillRect(QRect(401, 101, 3, 3), QColor(20, 20, 20));
    })) << Committed(tree) << false;
    QTest::newRow("a hairline across a button")
        << Encoded(Painted(Decoded(button),
                           [](QPainter& painter) {
                               painter.setPen(QColor(255, 255, 255));
                               painter.drawLine(0, 41, 115, 41);
                           }))
        << Committed(button) << false;
    QTest::newRow("the banner eight levels brighter")
        << Encoded(Brightened(Decoded(banner), 8)) << Committed(banner) << false;
    QTest::newRow("the tree at another size")
        << Encoded(Decoded(tree).scaled(752, 635)) << Committed(tree) << false;
    QTest::newRow("not a picture") << QByteArray("GIF89a") << Committed(marker) << false;
}

void TestPictureLikeness::likeness()
{
    QFETCH(QByteArray, made);
    QFETCH(QByteArray, committed);
    QFETCH(bool, alike);
    QVERIFY(!made.isEmpty() && !committed.isEmpty());
    const Likeness likeness = CompareFiles(made, committed);
    QVERIFY2(likeness.alike() == alike, qPrintable(likeness.describe()));
}

// Every image of the icon file counts: one lost is a change.
void TestPictureLikeness::iconWithAnImageLess()
{
    const QByteArray icon = Committed(QStringLiteral("AppIcon.ico"));
    QCOMPARE(DecodedImages(icon).size(), 8);
    const Likeness same = CompareFiles(icon, icon);
    QVERIFY2(same.alike(), qPrintable(same.describe()));
    QCOMPARE(same.blockDifference, 0);
    const QByteArray single = Encoded(DecodedImages(icon).constFirst(), "ico");
    const Likeness fewer = CompareFiles(single, icon);
    QVERIFY(!fewer.alike());
    QCOMPARE(fewer.describe(), QStringLiteral("1 images, committed 8"));
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestPictureLikeness test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_likeness.moc"
