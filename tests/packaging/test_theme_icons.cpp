// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The theme icons written at build time are the application icon's 32-bit
// images, pixel for pixel, not their 256-colour twins of the same size; the
// larger ones are the generator's drawings of the same tree at their sizes.
#include <QImageReader>
#include <QTest>

#include <cmath>

class TestThemeIcons : public QObject {
    Q_OBJECT

private slots:
    void themeIconIsTheFullColourImage_data();
    void themeIconIsTheFullColourImage();
    void largeThemeIconIsTheDrawnTree_data();
    void largeThemeIconIsTheDrawnTree();
};

namespace {

QImage IconFileImage(int index)
{
    QImageReader reader(QStringLiteral(QELVARAN_ICON_FILE), "ico");
    if (!reader.jumpToImage(index))
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QString ThemeIconFile(int size)
{
    return QStringLiteral("%1/%2x%2/apps/%3.png")
        .arg(QStringLiteral(QELVARAN_ICON_THEME_DIR))
        .arg(size)
        .arg(QStringLiteral(QELVARAN_APP_ID));
}

// The share of the picture that is at most half covered.
double TransparentShare(const QImage& image)
{
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            transparent += qAlpha(image.pixel(x, y)) < 128 ? 1 : 0;
    return double(transparent) / (image.width() * image.height());
}

// The columns and rows that carry more than half covered pixels, as shares
// of the picture's side.
QRectF CoveredExtent(const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                extent |= QRect(x, y, 1, 1);
    const qreal side = image.width();
    return QRectF(extent.x() / side, extent.y() / side, extent.width() / side,
                  extent.height() / side);
}

} // namespace

void TestThemeIcons::themeIconIsTheFullColourImage_data()
{
    // The icon file's images by index: the 32-bit one of each size and its
    // 256-colour twin.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fullColour");
    QTest::addColumn<int>("paletted");

    QTest::newRow("16") << 16 << 5 << 2;
    QTest::newRow("24") << 24 << 7 << 6;
    QTest::newRow("32") << 32 << 4 << 1;
    QTest::newRow("48") << 48 << 3 << 0;
}

void TestThemeIcons::themeIconIsTheFullColourImage()
{
    QFETCH(int, size);
    QFETCH(int, fullColour);
    QFETCH(int, paletted);

    const QString file = ThemeIconFile(size);
    QImage themeIcon(file, "PNG");
    QVERIFY2(!themeIcon.isNull(), qPrintable(file));
    QVERIFY(themeIcon.hasAlphaChannel());
    themeIcon = themeIcon.convertToFormat(QImage::Format_ARGB32);

    const QImage expected = IconFileImage(fullColour);
    QCOMPARE(expected.size(), QSize(size, size));
    QCOMPARE(themeIcon, expected);
    // The twins differ, so the comparison above tells them apart.
    QVERIFY(themeIcon != IconFileImage(paletted));
}

void TestThemeIcons::largeThemeIconIsTheDrawnTree_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("64") << 64;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
}

// The generator's file, pixel for pixel, with soft edges; and the same tree
// as the icon file's largest image: as much of it transparent, and the tree
// filling the same part of the square, give or take a pixel of the 48.
void TestThemeIcons::largeThemeIconIsTheDrawnTree()
{
    QFETCH(int, size);
    const QString file = ThemeIconFile(size);
    QImage themeIcon(file, "PNG");
    QVERIFY2(!themeIcon.isNull(), qPrintable(file));
    QCOMPARE(themeIcon.size(), QSize(size, size));
    QVERIFY(themeIcon.hasAlphaChannel());
    themeIcon = themeIcon.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        QImage(QStringLiteral(QELVARAN_ASSETS_DIR "/AppIcon_%1.png").arg(size), "PNG")
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(themeIcon, drawn);

    bool soft = false;
    for (int y = 0; y < size && !soft; ++y)
        for (int x = 0; x < size && !soft; ++x)
            soft = qAlpha(themeIcon.pixel(x, y)) > 0 && qAlpha(themeIcon.pixel(x, y)) < 255;
    QVERIFY2(soft, "the edges are hard");

    const QImage largest = IconFileImage(3); // 48 pixels, 32 bits
    QCOMPARE(largest.size(), QSize(48, 48));
    const double share = TransparentShare(themeIcon);
    const double expectedShare = TransparentShare(largest);
    QVERIFY2(std::abs(share - expectedShare) < 0.05,
             qPrintable(QStringLiteral("%1 transparent against %2").arg(share).arg(expectedShare)));
    const QRectF extent = CoveredExtent(themeIcon);
    const QRectF expected = CoveredExtent(largest);
    const qreal pixel = 1.0 / 48;
    QVERIFY2(std::abs(extent.left() - expected.left()) <= pixel &&
                 std::abs(extent.top() - expected.top()) <= pixel &&
                 std::abs(extent.right() - expected.right()) <= pixel &&
                 std::abs(extent.bottom() - expected.bottom()) <= pixel,
             qPrintable(QStringLiteral("the tree fills %1,%2 to %3,%4 of the square, not "
                                       "%5,%6 to %7,%8")
                            .arg(extent.left())
                            .arg(extent.top())
                            .arg(extent.right())
                            .arg(extent.bottom())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.right())
                            .arg(expected.bottom())));
}

QTEST_GUILESS_MAIN(TestThemeIcons)
#include "test_theme_icons.moc"
