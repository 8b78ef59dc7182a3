// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The built-in picture files: their formats byte by byte, their pixel sizes,
// and the layout the windows rely on (rings over flowers, transparent
// surroundings, button shapes where the tree expects them). Every picture has
// a twin drawn at twice the resolution for high-density screens; the layout
// tests run on both, the twin's geometry twice the picture's.
#include "content/dense_twin.h"
#include "content/prophet_catalogue.h"
#include "content/window_layout.h"
#include "support/little_endian.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace qelvaran;
using namespace qelvaran::support;

namespace {

QString AssetPath(const QString& fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

QByteArray ReadAsset(const QString& fileName)
{
    QFile file(AssetPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage LoadAsset(const QString& fileName)
{
    return QImage(AssetPath(fileName)).convertToFormat(QImage::Format_ARGB32);
}

int U16Be(const QByteArray& b, qsizetype pos)
{
    return ByteAt(b, pos) << 8 | ByteAt(b, pos + 1);
}

// What the tests need to know about a GIF's block structure.
struct GifLayout {
    QByteArray signature;
    QSize screen;
    bool globalTable = false;
    int globalTableSize = 0;
    QRgb entry255 = 0;
    int controlExtensions = 0;
    int controlFlags = -1;
    int transparentIndex = -1;
    bool controlBeforeImage = false;
    int images = 0;
    QRect frame;
    bool interlaced = false;
    bool localTable = false;
    bool trailer = false;
};

qsizetype SkipSubBlocks(const QByteArray& bytes, qsizetype pos)
{
    while (pos < bytes.size()) {
        const int length = ByteAt(bytes, pos);
        pos += 1 + length;
        if (length == 0) {
            break;
        }
    }
    return pos;
}

void ReadGifImage(const QByteArray& bytes, qsizetype& pos, GifLayout& gif)
{
    ++gif.images;
    gif.frame = QRect(ReadLittleEndian16(bytes, pos + 1), ReadLittleEndian16(bytes, pos + 3),
                      ReadLittleEndian16(bytes, pos + 5), ReadLittleEndian16(bytes, pos + 7));
    const int packed = ByteAt(bytes, pos + 9);
    gif.localTable = gif.localTable || (packed & 0x80) != 0;
    gif.interlaced = gif.interlaced || (packed & 0x40) != 0;
    pos += 10;
    if (packed & 0x80) {
        pos += 3 * (2 << (packed & 7));
    }
    pos = SkipSubBlocks(bytes, pos + 1); // past the LZW code size
}

void ReadGifExtension(const QByteArray& bytes, qsizetype& pos, GifLayout& gif)
{
    if (ByteAt(bytes, pos + 1) == 0xf9 && ByteAt(bytes, pos + 2) == 4) {
        ++gif.controlExtensions;
        gif.controlFlags = ByteAt(bytes, pos + 3);
        gif.transparentIndex = ByteAt(bytes, pos + 6);
        gif.controlBeforeImage = gif.images == 0;
    }
    pos = SkipSubBlocks(bytes, pos + 2);
}

GifLayout ParseGif(const QByteArray& bytes)
{
    GifLayout gif;
    gif.signature = bytes.left(6);
    gif.screen = QSize(ReadLittleEndian16(bytes, 6), ReadLittleEndian16(bytes, 8));
    const int packed = ByteAt(bytes, 10);
    gif.globalTable = (packed & 0x80) != 0;
    gif.globalTableSize = 2 << (packed & 7);
    qsizetype pos = 13;
    if (gif.globalTable) {
        const qsizetype entry = pos + 3 * 255;
        gif.entry255 =
            qRgb(ByteAt(bytes, entry), ByteAt(bytes, entry + 1), ByteAt(bytes, entry + 2));
        pos += 3 * gif.globalTableSize;
    }
    while (pos < bytes.size() && !gif.trailer) {
        switch (ByteAt(bytes, pos)) {
        case 0x2c:
            ReadGifImage(bytes, pos, gif);
            break;
        case 0x21:
            ReadGifExtension(bytes, pos, gif);
            break;
        case 0x3b:
            gif.trailer = true;
            break;
        default:
            return gif; // not a block: the structure is broken
        }
    }
    return gif;
}

// The JPEG facts that matter: JFIF density, frame type and sampling.
struct JpegLayout {
    bool startOfImage = false;
    bool jfif = false;
    int densityUnit = -1;
    int xDensity = -1;
    int yDensity = -1;
    QList<int> frameMarkers; // every SOFn marker found
    int precision = -1;
    QList<int> sampling; // one byte per component, 0x11 for full resolution
};

void ReadJpegSegment(const QByteArray& bytes, qsizetype pos, int marker, JpegLayout& jpeg)
{
    if (marker == 0xe0 && bytes.mid(pos + 4, 5) == QByteArray("JFIF", 5)) {
        jpeg.jfif = true;
        jpeg.densityUnit = ByteAt(bytes, pos + 11);
        jpeg.xDensity = U16Be(bytes, pos + 12);
        jpeg.yDensity = U16Be(bytes, pos + 14);
    }
    const bool isFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
        jpeg.frameMarkers.append(marker);
        jpeg.precision = ByteAt(bytes, pos + 4);
        const int components = ByteAt(bytes, pos + 9);
        for (int c = 0; c < components; ++c) {
            jpeg.sampling.append(ByteAt(bytes, pos + 10 + 3 * c + 1));
        }
    }
}

JpegLayout ParseJpeg(const QByteArray& bytes)
{
    JpegLayout jpeg;
    jpeg.startOfImage = U16Be(bytes, 0) == 0xffd8;
    qsizetype pos = 2;
    // Header segments up to the start of the scan; the compressed data follows.
    while (pos + 4 <= bytes.size() && ByteAt(bytes, pos) == 0xff) {
        const int marker = ByteAt(bytes, pos + 1);
        if (marker == 0xda) {
            break;
        }
        ReadJpegSegment(bytes, pos, marker, jpeg);
        pos += 2 + U16Be(bytes, pos + 2);
    }
    return jpeg;
}

// A rectangle of the main window's layout in pixels of its client area, which
// are pixels of the tree picture too.
QRect Pixels(const TwipsRectangle& twips)
{
    const PixelRectangle pixels = DesignPixels(twips);
    return QRect(pixels.Left, pixels.Top, pixels.Width, pixels.Height);
}

QString FileName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString Form1File(Form1Image image)
{
    return FileName(Form1Layout[image].Picture);
}

struct MarkerPlace {
    Form1Image control;
    QRect rect; // pixels of the tree picture
};

// Where the window shows each marker, over its flower on the tree.
const QList<MarkerPlace>& MarkerPlaces()
{
    static const QList<MarkerPlace> places = [] {
        QList<MarkerPlace> list;
        for (const MarkerId marker : AllMarkers)
            list.append({marker, Pixels(Form1Layout[marker].Rectangle)});
        return list;
    }();
    return places;
}

// The twin of a picture for high-density screens, as the program names it.
QString DenseTwin(const QString& fileName)
{
    return QString::fromStdString(DenseTwinName(fileName.toStdString()));
}

// The file at a scale: the picture itself at 1, its twin at 2.
QString AtScale(const QString& fileName, int scale)
{
    return scale == 1 ? fileName : DenseTwin(fileName);
}

// A row name for a file at a scale.
QByteArray RowName(const QString& fileName, int scale)
{
    return AtScale(fileName, scale).toUtf8();
}

// Every picture by its 1x file name with its size, as the windows show it.
struct Picture {
    QString fileName;
    QSize size;
};

// The main window's pictures at the sizes of their controls; the other
// windows' as those windows show them.
const QList<Picture>& Pictures()
{
    static const QList<Picture> pictures = [] {
        QList<Picture> list;
        for (std::size_t image = 0; image < Form1ImageCount; ++image) {
            const ControlLayout& control = Form1Layout.Controls[image];
            list.append({FileName(control.Picture), Pixels(control.Rectangle).size()});
        }
        list.append({QStringLiteral("Form2_Picture1.gif"), {92, 58}});
        list.append({QStringLiteral("Form3_Image2.bmp"), {380, 156}});
        list.append({QStringLiteral("Form3_Image1.jpg"), {380, 156}});
        return list;
    }();
    return pictures;
}

QStringList GifFiles()
{
    QStringList files;
    // Every picture of the main window but the tree.
    for (std::size_t image = 1; image < Form1ImageCount; ++image)
        files << FileName(Form1Layout.Controls[image].Picture);
    return files << QStringLiteral("Form2_Picture1.gif");
}

// Muhammad's marker, a medallion with a ragged black band outside its ring.
constexpr Form1Image kMedallion = Form1Image::Image31;
constexpr QRgb kPureRed = 0xffff0000;
constexpr QRgb kBlack = 0xff000000;
// How far from its edge a marker's frame may begin.
constexpr int kFrameReach = 5;

bool IsOpaque(QRgb pixel)
{
    return qAlpha(pixel) == 255;
}

// The pixels along one midline of a picture, from one edge toward the other.
QList<QRgb> Midline(const QImage& image, Qt::Edge from)
{
    QList<QRgb> line;
    const bool horizontal = from == Qt::LeftEdge || from == Qt::RightEdge;
    const int length = horizontal ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        switch (from) {
        case Qt::LeftEdge:
            line << image.pixel(i, image.height() / 2);
            break;
        case Qt::RightEdge:
            line << image.pixel(image.width() - 1 - i, image.height() / 2);
            break;
        case Qt::TopEdge:
            line << image.pixel(image.width() / 2, i);
            break;
        case Qt::BottomEdge:
            line << image.pixel(image.width() / 2, image.height() - 1 - i);
            break;
        }
    }
    return line;
}

qsizetype FirstOpaque(const QList<QRgb>& line)
{
    const auto it = std::find_if(line.begin(), line.end(), IsOpaque);
    return it - line.begin();
}

qsizetype RunLength(const QList<QRgb>& line, qsizetype start, QRgb colour)
{
    qsizetype end = start;
    while (end < line.size() && line[end] == colour) {
        ++end;
    }
    return end - start;
}

bool CloseTo(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRect OpaqueExtent(const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

QString Describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3, alpha %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

} // namespace

class TestAssetFiles : public QObject {
    Q_OBJECT

private slots:
    void gifStructure_data();
    void gifStructure();
    void jpegStructure_data();
    void jpegStructure();
    void bmpStructure();
    void iconDirectory();
    void iconImagesAreHalfTransparent();
    void denseTwinName_data();
    void denseTwinName();
    void builtInTwinsFollowTheRule();
    void layoutPicturesAreBuiltIn();
    void pixelSizes_data();
    void pixelSizes();
    void denseTwinSizes_data();
    void denseTwinSizes();
    void opaquePictures_data();
    void opaquePictures();
    void denseTwinTransparency_data();
    void denseTwinTransparency();
    void markerFrames_data();
    void markerFrames();
    void medallionBandAndEmblem_data();
    void medallionBandAndEmblem();
    void buttonShapes_data();
    void buttonShapes();
    void exitPictureOverhangIsTransparent_data();
    void exitPictureOverhangIsTransparent();
    void treeBaseLineAndSky_data();
    void treeBaseLineAndSky();
};

void TestAssetFiles::gifStructure_data()
{
    QTest::addColumn<QString>("fileName");
    const QStringList files = GifFiles();
    for (const QString& file : files) {
        QTest::newRow(qPrintable(file)) << file;
    }
}

void TestAssetFiles::gifStructure()
{
    QFETCH(QString, fileName);
    const QByteArray bytes = ReadAsset(fileName);
    QVERIFY2(!bytes.isEmpty(), "the file is not built in");
    const GifLayout gif = ParseGif(bytes);

    QCOMPARE(gif.signature, QByteArray("GIF89a"));
    QVERIFY(gif.globalTable);
    QCOMPARE(gif.globalTableSize, 256);
    QCOMPARE(gif.entry255, qRgb(255, 255, 255));
    QCOMPARE(gif.controlExtensions, 1);
    QVERIFY(gif.controlBeforeImage);
    QCOMPARE(gif.controlFlags & 0x01, 1);
    QCOMPARE(gif.transparentIndex, 255);
    QCOMPARE(gif.images, 1);
    QCOMPARE(gif.frame, QRect(QPoint(0, 0), gif.screen));
    QVERIFY(!gif.interlaced);
    QVERIFY(!gif.localTable);
    QVERIFY(gif.trailer);
}

void TestAssetFiles::jpegStructure_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("tree") << QStringLiteral("Form1_Image1.jpg");
    QTest::newRow("banner copy") << QStringLiteral("Form3_Image1.jpg");
    QTest::newRow("tree at 2x") << QStringLiteral("Form1_Image1@2x.jpg");
    QTest::newRow("banner copy at 2x") << QStringLiteral("Form3_Image1@2x.jpg");
}

void TestAssetFiles::jpegStructure()
{
    QFETCH(QString, fileName);
    const QByteArray bytes = ReadAsset(fileName);
    QVERIFY2(!bytes.isEmpty(), "the file is not built in");
    const JpegLayout jpeg = ParseJpeg(bytes);

    QVERIFY(jpeg.startOfImage);
    QVERIFY(jpeg.jfif);
    QCOMPARE(jpeg.densityUnit, 1);
    QCOMPARE(jpeg.xDensity, 72);
    QCOMPARE(jpeg.yDensity, 72);
    QCOMPARE(jpeg.frameMarkers, QList<int>{0xc0}); // baseline only
    QCOMPARE(jpeg.precision, 8);
    QCOMPARE(jpeg.sampling, (QList<int>{0x11, 0x11, 0x11}));
}

void TestAssetFiles::bmpStructure()
{
    const QByteArray bytes = ReadAsset(QStringLiteral("Form3_Image2.bmp"));
    QVERIFY2(!bytes.isEmpty(), "the file is not built in");
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(ReadLittleEndian32(bytes, 2), bytes.size());
    QCOMPARE(ReadLittleEndian32(bytes, 14), 40);
    QCOMPARE(ReadLittleEndian32(bytes, 18), 380);
    QCOMPARE(ReadLittleEndian32(bytes, 22), 156); // positive: rows bottom-up
    QCOMPARE(ReadLittleEndian16(bytes, 28), 24);
    QCOMPARE(ReadLittleEndian32(bytes, 30), 0); // no compression
    const qint64 rowSize = (380 * 3 + 3) / 4 * 4;
    QCOMPARE(bytes.size() - ReadLittleEndian32(bytes, 10), rowSize * 156);
}

void TestAssetFiles::iconDirectory()
{
    const QByteArray bytes = ReadAsset(QStringLiteral("AppIcon.ico"));
    QVERIFY2(!bytes.isEmpty(), "the file is not built in");
    QCOMPARE(ReadLittleEndian16(bytes, 0), 0);
    QCOMPARE(ReadLittleEndian16(bytes, 2), 1);
    QCOMPARE(ReadLittleEndian16(bytes, 4), 8);

    const int sizes[] = {48, 32, 16, 48, 32, 16, 24, 24};
    const int bitCounts[] = {8, 8, 8, 32, 32, 32, 8, 32};
    for (int i = 0; i < 8; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const qint64 length = ReadLittleEndian32(bytes, entry + 8);
        const qint64 offset = ReadLittleEndian32(bytes, entry + 12);
        QCOMPARE(ByteAt(bytes, entry), sizes[i]);
        QCOMPARE(ByteAt(bytes, entry + 1), sizes[i]);
        QVERIFY(offset + length <= bytes.size());
        QCOMPARE(ReadLittleEndian32(bytes, offset), 40);
        QCOMPARE(ReadLittleEndian32(bytes, offset + 4), sizes[i]);
        QCOMPARE(ReadLittleEndian32(bytes, offset + 8), 2 * sizes[i]); // colour and mask rows
        QCOMPARE(ReadLittleEndian16(bytes, offset + 14), bitCounts[i]);
        QCOMPARE(ReadLittleEndian16(bytes, entry + 6), bitCounts[i]);
    }
}

void TestAssetFiles::iconImagesAreHalfTransparent()
{
    QImageReader reader(AssetPath(QStringLiteral("AppIcon.ico")));
    QCOMPARE(reader.imageCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                transparent += qAlpha(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        const double share = double(transparent) / (image.width() * image.height());
        QVERIFY2(share > 0.25 && share < 0.75,
                 qPrintable(QStringLiteral("image %1 is %2 transparent").arg(i).arg(share)));
    }
}

void TestAssetFiles::denseTwinName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("twin");
    QTest::newRow("GIF marker") << QStringLiteral("Form1_Image7.gif")
                                << QStringLiteral("Form1_Image7@2x.png");
    QTest::newRow("JPEG tree") << QStringLiteral("Form1_Image1.jpg")
                               << QStringLiteral("Form1_Image1@2x.jpg");
    QTest::newRow("BMP banner") << QStringLiteral("Form3_Image2.bmp")
                                << QStringLiteral("Form3_Image2@2x.png");
    QTest::newRow("only the last dot")
        << QStringLiteral("a.jpg.gif") << QStringLiteral("a.jpg@2x.png");
    QTest::newRow("no extension") << QStringLiteral("Picture") << QStringLiteral("Picture@2x.png");
}

void TestAssetFiles::denseTwinName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, twin);
    QCOMPARE(QString::fromStdString(DenseTwinName(fileName.toStdString())), twin);
}

// The build names the twins it builds in (assets/CMakeLists.txt) by a rule
// of its own; it must be the program's: every picture built in has its twin
// by that rule, and nothing else is built in beside them but the icon.
void TestAssetFiles::builtInTwinsFollowTheRule()
{
    const QStringList builtIn = QDir(QStringLiteral(":/assets")).entryList(QDir::Files);
    QStringList pictures;
    QStringList twins;
    for (const QString& file : builtIn) {
        if (file == u"AppIcon.ico")
            continue;
        (file.contains(u'@') ? twins : pictures).append(file);
    }
    QCOMPARE(pictures.size(), 34);
    QStringList expected;
    for (const QString& picture : pictures)
        expected.append(DenseTwin(picture));
    expected.sort();
    twins.sort();
    QCOMPARE(twins, expected);
}

// Every picture a window's layout names is built in, with its twin.
void TestAssetFiles::layoutPicturesAreBuiltIn()
{
    QStringList named;
    const auto add = [&named](const auto& layout) {
        for (const ControlLayout& control : layout.Controls) {
            if (!control.Picture.empty())
                named.append(FileName(control.Picture));
        }
    };
    add(Form1Layout);
    add(Form2Layout);
    add(Form3Layout);
    add(Form4Layout);
    QCOMPARE(named.size(), 34);
    for (const QString& picture : named) {
        QVERIFY2(QFile::exists(AssetPath(picture)), qPrintable(picture));
        QVERIFY2(QFile::exists(AssetPath(DenseTwin(picture))), qPrintable(DenseTwin(picture)));
    }
}

void TestAssetFiles::pixelSizes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    for (const Picture& picture : Pictures())
        QTest::newRow(qPrintable(picture.fileName)) << picture.fileName << picture.size;
    QTest::newRow("AppIcon.ico") << QStringLiteral("AppIcon.ico") << QSize(48, 48);
}

void TestAssetFiles::pixelSizes()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QImageReader reader(AssetPath(fileName));
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.read().size(), size);
}

// Each twin: a PNG or JPEG as its name says, exactly twice its picture's size.
void TestAssetFiles::denseTwinSizes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    for (const Picture& picture : Pictures()) {
        const QString twin = DenseTwin(picture.fileName);
        QTest::newRow(qPrintable(twin)) << twin << picture.size * 2;
    }
}

void TestAssetFiles::denseTwinSizes()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QByteArray bytes = ReadAsset(fileName);
    QVERIFY2(!bytes.isEmpty(), "the file is not built in");
    if (fileName.endsWith(u".png"))
        QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    else
        QCOMPARE(U16Be(bytes, 0), 0xffd8);
    QImageReader reader(AssetPath(fileName));
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.read().size(), size);
}

void TestAssetFiles::opaquePictures_data()
{
    QTest::addColumn<QString>("fileName");
    for (const int scale : {1, 2}) {
        for (const char* file :
             {"Form1_Image1.jpg", "Form2_Picture1.gif", "Form3_Image2.bmp", "Form3_Image1.jpg"}) {
            const QString name = QString::fromLatin1(file);
            QTest::newRow(RowName(name, scale)) << AtScale(name, scale);
        }
    }
}

void TestAssetFiles::opaquePictures()
{
    QFETCH(QString, fileName);
    const QImage image = LoadAsset(fileName);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsOpaque(image.pixel(x, y))) {
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is transparent").arg(x).arg(y)));
            }
        }
    }
}

// Where a GIF picture's pixel and all its neighbours are transparent, the
// twin is transparent over the whole 2x2 block of that pixel; where they are
// all drawn, the twin is wholly opaque there. Only along the edge of the
// shape may the twin's finer, softer edge differ.
void TestAssetFiles::denseTwinTransparency_data()
{
    QTest::addColumn<QString>("fileName");
    const QStringList files = GifFiles();
    for (const QString& file : files)
        QTest::newRow(qPrintable(DenseTwin(file))) << file;
}

void TestAssetFiles::denseTwinTransparency()
{
    QFETCH(QString, fileName);
    const QImage picture = LoadAsset(fileName);
    const QImage twin = LoadAsset(DenseTwin(fileName));
    QVERIFY(!picture.isNull() && !twin.isNull());
    QCOMPARE(twin.size(), picture.size() * 2);
    const auto alphaAt = [&picture](int x, int y) {
        return qAlpha(picture.pixel(std::clamp(x, 0, picture.width() - 1),
                                    std::clamp(y, 0, picture.height() - 1)));
    };
    int transparentBlocks = 0;
    int opaqueBlocks = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = alphaAt(x, y);
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    uniform = uniform && alphaAt(x + dx, y + dy) == alpha;
            if (!uniform)
                continue;
            (alpha == 0 ? transparentBlocks : opaqueBlocks) += 1;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb pixel = twin.pixel(2 * x + dx, 2 * y + dy);
                    QVERIFY2(qAlpha(pixel) == alpha,
                             qPrintable(QStringLiteral("twin pixel %1, %2 is %3 where the picture "
                                                       "has alpha %4")
                                            .arg(2 * x + dx)
                                            .arg(2 * y + dy)
                                            .arg(Describe(pixel))
                                            .arg(alpha)));
                }
            }
        }
    }
    // The pictures with a shape have plenty of both; the Enter picture is opaque.
    QVERIFY(opaqueBlocks > 0);
    QVERIFY(transparentBlocks > 0 || fileName == u"Form2_Picture1.gif");
}

void TestAssetFiles::markerFrames_data()
{
    QTest::addColumn<Form1Image>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        for (const MarkerPlace& place : MarkerPlaces()) {
            QTest::newRow(RowName(Form1File(place.control), scale))
                << place.control << place.rect << scale;
        }
    }
}

// Every marker: transparent corners, a frame starting near each edge (a pure
// red ring, or for the medallion a black band and then the ring), and at the
// centre the tree's own flower. The twin's frame is twice as wide and lies
// over the twin of the tree at twice the marker's place.
void TestAssetFiles::markerFrames()
{
    QFETCH(Form1Image, control);
    QFETCH(QRect, place);
    QFETCH(int, scale);
    const QImage marker = LoadAsset(AtScale(Form1File(control), scale));
    const QImage tree = LoadAsset(AtScale(QStringLiteral("Form1_Image1.jpg"), scale));
    QVERIFY(!marker.isNull() && !tree.isNull());
    const int w = marker.width();
    const int h = marker.height();
    QCOMPARE(QSize(w, h), place.size() * scale);

    for (const QPoint corner :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        QCOMPARE(qAlpha(marker.pixel(corner)), 0);
    }
    for (const Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge}) {
        const QList<QRgb> line = Midline(marker, edge);
        qsizetype pos = FirstOpaque(line);
        QVERIFY2(pos <= kFrameReach * scale,
                 qPrintable(QStringLiteral("edge %1: frame starts at %2").arg(int(edge)).arg(pos)));
        if (control == kMedallion) {
            const qsizetype band = RunLength(line, pos, kBlack);
            QVERIFY2(band >= 4 * scale && band <= 8 * scale,
                     qPrintable(QStringLiteral("band %1").arg(band)));
            pos += band;
        }
        // At 2x the ring is six pixels wide; its innermost one may already
        // blend into the flower.
        QVERIFY2(RunLength(line, pos, kPureRed) >= 3 * scale - (scale - 1),
                 qPrintable(QStringLiteral("edge %1: ring starts with %2")
                                .arg(int(edge))
                                .arg(Describe(line.value(pos)))));
    }
    const QRgb centre = marker.pixel(w / 2, h / 2);
    const QRgb under = tree.pixel(place.x() * scale + w / 2, place.y() * scale + h / 2);
    QVERIFY2(CloseTo(centre, under, 48),
             qPrintable(Describe(centre) + QStringLiteral(" over ") + Describe(under)));
}

void TestAssetFiles::medallionBandAndEmblem_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("Form1_Image31.gif") << 1;
    QTest::newRow("Form1_Image31@2x.png") << 2;
}

void TestAssetFiles::medallionBandAndEmblem()
{
    QFETCH(int, scale);
    // The emblem: a disc about 105 pixels across centred at (687, 75) of the
    // tree, which the medallion covers where the window shows it.
    const QImage medallion = LoadAsset(AtScale(Form1File(kMedallion), scale));
    QVERIFY(!medallion.isNull());
    const QPoint centre =
        (QPoint(687, 75) - Pixels(Form1Layout[kMedallion].Rectangle).topLeft()) * scale;
    const int radius = 52 * scale;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const QPoint offset = QPoint(x, y) - centre;
            if (QPoint::dotProduct(offset, offset) <= radius * radius &&
                !IsOpaque(medallion.pixel(x, y))) {
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1, %2 leaves the emblem uncovered").arg(x).arg(y)));
            }
        }
    }
    // Outside the ring only the black band is drawn: every row meets it first.
    for (int y = 0; y < medallion.height(); ++y) {
        QList<QRgb> row;
        for (int x = 0; x < medallion.width(); ++x) {
            row << medallion.pixel(x, y);
        }
        for (int pass = 0; pass < 2; ++pass) {
            const qsizetype first = FirstOpaque(row);
            QVERIFY2(first == row.size() || row[first] == kBlack,
                     qPrintable(QStringLiteral("row %1 starts with %2")
                                    .arg(y)
                                    .arg(Describe(row.value(first)))));
            std::reverse(row.begin(), row.end());
        }
    }
}

void TestAssetFiles::buttonShapes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<int>("scale");
    const struct {
        const char* file;
        QRect extent; // pixels of the 1x picture
    } shapes[] = {
        {"Form1_Image2.gif", QRect(QPoint(0, 3), QPoint(206, 158))},  // placeholder
        {"Form1_Image3.gif", QRect(QPoint(25, 16), QPoint(104, 64))}, // enlarge
        {"Form1_Image4.gif", QRect(QPoint(19, 20), QPoint(95, 65))},  // shrink
        {"Form1_Image5.gif", QRect(QPoint(1, 14), QPoint(112, 55))},  // information
        {"Form1_Image6.gif", QRect(QPoint(0, 12), QPoint(54, 154))},  // exit
    };
    for (const int scale : {1, 2}) {
        for (const auto& shape : shapes) {
            const QString name = QString::fromLatin1(shape.file);
            // At 2x the same pixels, each a 2x2 block.
            const QRect extent(shape.extent.topLeft() * scale, shape.extent.size() * scale);
            QTest::newRow(RowName(name, scale)) << AtScale(name, scale) << extent << scale;
        }
    }
}

// The shapes sit where the tree picture leaves room for them, within a few
// pixels; everything around them is transparent.
void TestAssetFiles::buttonShapes()
{
    QFETCH(QString, fileName);
    QFETCH(QRect, extent);
    QFETCH(int, scale);
    const QImage picture = LoadAsset(fileName);
    QVERIFY(!picture.isNull());
    const QRect opaque = OpaqueExtent(picture);
    const auto near = [scale](int a, int b) { return std::abs(a - b) <= 3 * scale; };
    QVERIFY2(near(opaque.left(), extent.left()) && near(opaque.right(), extent.right()) &&
                 near(opaque.top(), extent.top()) && near(opaque.bottom(), extent.bottom()),
             qPrintable(QStringLiteral("opaque pixels in columns %1 to %2, rows %3 to %4")
                            .arg(opaque.left())
                            .arg(opaque.right())
                            .arg(opaque.top())
                            .arg(opaque.bottom())));
}

void TestAssetFiles::exitPictureOverhangIsTransparent_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("Form1_Image6.gif") << 1;
    QTest::newRow("Form1_Image6@2x.png") << 2;
}

// The columns of the exit picture that reach past the client area's right
// edge (3 of them) never show; the whole tile shows.
void TestAssetFiles::exitPictureOverhangIsTransparent()
{
    QFETCH(int, scale);
    const QImage exit = LoadAsset(AtScale(Form1File(Form1Image::Image6), scale));
    QVERIFY(!exit.isNull());
    const int overhang = Pixels(Form1Layout[Form1Image::Image6].Rectangle).right() -
                         Pixels(Form1Layout.ClientArea).width() + 1;
    QCOMPARE(overhang, 3);
    for (int x = exit.width() - overhang * scale; x < exit.width(); ++x) {
        for (int y = 0; y < exit.height(); ++y) {
            QCOMPARE(qAlpha(exit.pixel(x, y)), 0);
        }
    }
}

void TestAssetFiles::treeBaseLineAndSky_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("Form1_Image1.jpg") << 1;
    QTest::newRow("Form1_Image1@2x.jpg") << 2;
}

// Two landmarks below the visible rows: the red base line of the ground strip
// and the plain sky at the lower left.
void TestAssetFiles::treeBaseLineAndSky()
{
    QFETCH(int, scale);
    const QImage tree = LoadAsset(AtScale(QStringLiteral("Form1_Image1.jpg"), scale));
    QVERIFY(!tree.isNull());
    // Red with some room for the softening of the JPEG at the line's edges.
    const auto isRed = [](QRgb p) {
        return qRed(p) >= 150 && qRed(p) - std::max(qGreen(p), qBlue(p)) >= 50;
    };
    const auto isSky = [](QRgb p) { return qBlue(p) > qRed(p) && qBlue(p) >= qGreen(p); };
    const auto where = [&tree](int x, int y) {
        return QStringLiteral("%1, %2 is %3").arg(x).arg(y).arg(Describe(tree.pixel(x, y)));
    };
    // Rows and columns of the 1x picture; at 2x each is two of the twin's.
    for (int y = 535 * scale; y < 539 * scale; ++y) {
        for (int x = 210 * scale; x < 461 * scale; ++x) {
            QVERIFY2(isRed(tree.pixel(x, y)), qPrintable("base line at " + where(x, y)));
        }
    }
    for (int y = 540 * scale; y < 635 * scale; ++y) {
        for (int x = 0; x < 151 * scale; ++x) {
            QVERIFY2(isSky(tree.pixel(x, y)), qPrintable("sky at " + where(x, y)));
        }
    }
}

QTEST_MAIN(TestAssetFiles)
#include "test_asset_files.moc"
