// The theme icons written at build time are the application icon's 32-bit
// images, pixel for pixel, not their 256-colour twins of the same size.
#include <QImageReader>
#include <QtTest>

class TestThemeIcons : public QObject {
    Q_OBJECT

private slots:
    void themeIconIsTheFullColourImage_data();
    void themeIconIsTheFullColourImage();
};

namespace {

QImage IconFileImage(int index)
{
    QImageReader reader(QStringLiteral(QELVARAN_ICON_FILE), "ico");
    if (!reader.jumpToImage(index))
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32);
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

    const QString file = QStringLiteral("%1/%2x%2/apps/%3.png")
                             .arg(QStringLiteral(QELVARAN_ICON_THEME_DIR))
                             .arg(size)
                             .arg(QStringLiteral(QELVARAN_APP_ID));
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

QTEST_GUILESS_MAIN(TestThemeIcons)
#include "test_theme_icons.moc"
