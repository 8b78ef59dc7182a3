// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// qelvaran-artwork OUTPUT_DIR
//
// Draws every picture of the program and writes into OUTPUT_DIR the 35 asset
// files, each picture's twin drawn at twice the resolution for high-density
// screens (named with "@2x", as the toolkit names them), and the large icons
// of the desktop's icon theme. The output depends on nothing but this source
// and the installed fonts: running it twice gives the same bytes.
#include "tools/artwork/bmp_writer.h"
#include "tools/artwork/gif_writer.h"
#include "tools/artwork/ico_writer.h"
#include "tools/artwork/jpeg_writer.h"
#include "tools/artwork/markers.h"
#include "tools/artwork/pictures.h"
#include "tools/artwork/png_writer.h"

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
using qelvaran::Form1Image;

// The other windows' pictures.
constexpr const qelvaran::ControlLayout& kEnterPicture =
    qelvaran::Form2Layout[qelvaran::Form2Control::Picture1];
constexpr const qelvaran::ControlLayout& kBanner =
    qelvaran::Form3Layout[qelvaran::Form3Control::Image2];
constexpr const qelvaran::ControlLayout& kBannerCopy =
    qelvaran::Form3Layout[qelvaran::Form3Control::Image1];

constexpr std::array<QRgb, 2> kMarkerColours{kRingRed, kBandBlack};

// The sizes the other windows show their pictures at: the Enter picture fills
// its picture box inside the border, the banner and its copy their image
// controls.
constexpr int kBorder = qelvaran::PictureBoxBorder;
const QSize kEnterSize = PixelRect(kEnterPicture.Rectangle)
                             .size()
                             .shrunkBy(QMargins(kBorder, kBorder, kBorder, kBorder));
const QSize kBannerSize = PixelRect(kBanner.Rectangle).size();
static_assert(PixelRect(kBannerCopy.Rectangle).size() == PixelRect(kBanner.Rectangle).size(),
              "the banner's copy is not the banner's size");

// The twins drawn for high-density screens have twice the pixels each way.
constexpr int kDenseScale = 2;

// `size` is in pixels of the 1x picture; the picture is checked at its own scale.
QImage Checked(const QImage& picture, const QSize& size, const char* name)
{
    if (picture.size() != size * picture.devicePixelRatio()) {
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

void WriteButton(const QDir& out, Form1Image image, const QImage& picture, const QImage& tree)
{
    const QString name = Form1File(image);
    const QRect place = Form1Place(image);
    WriteGif(out.filePath(name), Checked(picture, place.size(), qPrintable(name)),
             MatteUnder(tree, place));
}

void WriteMainWindow(const QDir& out)
{
    const QImage tree = CheckedOpaque(DrawTreePicture(1), TreeRect.size(), "the tree picture");
    WriteJpeg(out.filePath(Form1File(Form1Image::Image1)), tree);
    WriteButton(out, Form1Image::Image2, DrawPlaceholderPanel(1), tree);
    WriteButton(out, Form1Image::Image3, DrawEnlargePicture(1), tree);
    WriteButton(out, Form1Image::Image4, DrawShrinkPicture(1), tree);
    WriteButton(out, Form1Image::Image5, DrawInformationPicture(1), tree);
    WriteButton(out, Form1Image::Image6, DrawExitPicture(1), tree);
    for (const MarkerPlace& place : kMarkerPlaces) {
        WriteGif(out.filePath(Form1File(place.marker)), DrawMarker(tree, place),
                 MatteUnder(tree, place.rect), kMarkerColours);
    }
}

// The main window's twins. The tree stays a JPEG; every other picture is a PNG
// whose soft edges the program lays over the tree as drawn, so no matte is needed.
void WriteDenseMainWindow(const QDir& out)
{
    const QImage tree =
        CheckedOpaque(DrawTreePicture(kDenseScale), TreeRect.size(), "the tree picture at 2x");
    WriteJpeg(out.filePath(Form1DenseFile(Form1Image::Image1)), tree);
    const auto button = [&out](Form1Image image, const QImage& picture) {
        const QString name = Form1DenseFile(image);
        WritePng(out.filePath(name), Checked(picture, Form1Place(image).size(), qPrintable(name)));
    };
    button(Form1Image::Image2, DrawPlaceholderPanel(kDenseScale));
    button(Form1Image::Image3, DrawEnlargePicture(kDenseScale));
    button(Form1Image::Image4, DrawShrinkPicture(kDenseScale));
    button(Form1Image::Image5, DrawInformationPicture(kDenseScale));
    button(Form1Image::Image6, DrawExitPicture(kDenseScale));
    for (const MarkerPlace& place : kMarkerPlaces)
        WritePng(out.filePath(Form1DenseFile(place.marker)), DrawMarker(tree, place));
}

void WriteOtherWindows(const QDir& out)
{
    const QImage enter = CheckedOpaque(DrawEnterPicture(1), kEnterSize, "the Enter picture");
    WriteGif(out.filePath(PictureFile(kEnterPicture)), enter, enter);

    const QImage banner = CheckedOpaque(DrawCreditBanner(1), kBannerSize, "the credit banner");
    WriteBmp(out.filePath(PictureFile(kBanner)), banner);
    WriteJpeg(out.filePath(PictureFile(kBannerCopy)), banner);

    WriteIco(out.filePath("AppIcon.ico"), [](int size) { return DrawAppIcon(size); });
}

void WriteDenseOtherWindows(const QDir& out)
{
    WritePng(out.filePath(DenseFile(kEnterPicture)),
             CheckedOpaque(DrawEnterPicture(kDenseScale), kEnterSize, "the Enter picture at 2x"));

    const QImage banner =
        CheckedOpaque(DrawCreditBanner(kDenseScale), kBannerSize, "the credit banner at 2x");
    WritePng(out.filePath(DenseFile(kBanner)), banner);
    WriteJpeg(out.filePath(DenseFile(kBannerCopy)), banner);
}

// The sizes the icon file lacks, for the desktop's icon theme and software centres.
void WriteThemeIcons(const QDir& out)
{
    for (const int size : {64, 128, 256})
        WritePng(out.filePath(QStringLiteral("AppIcon_%1.png").arg(size)), DrawAppIcon(size));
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
        WriteDenseMainWindow(out);
        WriteDenseOtherWindows(out);
        WriteThemeIcons(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qelvaran-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
