// qelvaran-artwork OUTPUT_DIR
//
// Draws every picture of the program and writes the 35 asset files into
// OUTPUT_DIR. The output depends on nothing but this source and the installed
// fonts: running it twice gives the same bytes.
#include "bmp_writer.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "jpeg_writer.h"
#include "markers.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <omp.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace artwork;

constexpr std::array<QRgb, 2> kMarkerColours{kRingRed, kBandBlack};

QImage Checked(const QImage& picture, const QSize& size, const char* name)
{
    if (picture.size() != size) {
        throw std::runtime_error(std::string(name) + " is drawn at the wrong size");
    }
    return picture;
}

QImage CheckedOpaque(const QImage& picture, const QSize& size, const char* name)
{
    Checked(picture, size, name);
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                throw std::runtime_error(std::string(name) + " must be opaque everywhere");
            }
        }
    }
    return picture;
}

// The tree beneath a control of the main window. The exit picture reaches past
// the tree's right edge; there the tree's last column stands in.
QImage MatteUnder(const QImage& tree, const QRect& rect)
{
    QImage matte(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        const int treeY = std::clamp(rect.y() + y, 0, tree.height() - 1);
        for (int x = 0; x < rect.width(); ++x) {
            const int treeX = std::clamp(rect.x() + x, 0, tree.width() - 1);
            matte.setPixel(x, y, tree.pixel(treeX, treeY));
        }
    }
    return matte;
}

void WriteButton(const QDir& out, const char* name, const QImage& picture, const QImage& tree,
                 const QRect& place)
{
    WriteGif(out.filePath(name), Checked(picture, place.size(), name), MatteUnder(tree, place));
}

void WriteMainWindow(const QDir& out)
{
    const QImage tree = CheckedOpaque(DrawTreePicture(), {753, 635}, "the tree picture");
    WriteJpeg(out.filePath("Form1_Image1.jpg"), tree);
    WriteButton(out, "Form1_Image2.gif", DrawPlaceholderPanel(), tree, PlaceholderRect);
    WriteButton(out, "Form1_Image3.gif", DrawEnlargePicture(), tree, EnlargeRect);
    WriteButton(out, "Form1_Image4.gif", DrawShrinkPicture(), tree, ShrinkRect);
    WriteButton(out, "Form1_Image5.gif", DrawInformationPicture(), tree, InformationRect);
    WriteButton(out, "Form1_Image6.gif", DrawExitPicture(), tree, ExitRect);
    for (const MarkerPlace& place : kMarkerPlaces) {
        const QString name = QStringLiteral("Form1_Image%1.gif").arg(place.control);
        WriteGif(out.filePath(name), DrawMarker(tree, place), MatteUnder(tree, place.rect),
                 kMarkerColours);
    }
}

void WriteOtherWindows(const QDir& out)
{
    const QImage enter = CheckedOpaque(DrawEnterPicture(), {92, 58}, "the Enter picture");
    WriteGif(out.filePath("Form2_Picture1.gif"), enter, enter);

    const QImage banner = CheckedOpaque(DrawCreditBanner(), {380, 156}, "the credit banner");
    WriteBmp(out.filePath("Form3_Image2.bmp"), banner);
    WriteJpeg(out.filePath("Form3_Image1.jpg"), banner);

    WriteIco(out.filePath("AppIcon.ico"), [](int size) { return DrawAppIcon(size); });
}

} // namespace

int main(int argc, char* argv[])
{
    // libimagequant's clustering must not depend on the number of cores.
    omp_set_num_threads(1);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qelvaran-artwork OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "qelvaran-artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        WriteMainWindow(out);
        WriteOtherWindows(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qelvaran-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
