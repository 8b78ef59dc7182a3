// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/gif_writer.h"

#include "tools/artwork/quantiser.h"

#include <gif_lib.h>

#include <QFile>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace artwork {

namespace {

constexpr int kPaletteSize = 256;

// Joins giflib's own message for `code` to the path, so every failure in this file reports which
// file could not be written.
std::runtime_error GifError(const QString& path, int code)
{
    return std::runtime_error("cannot write " + path.toStdString() + ": " + GifErrorString(code));
}

// Takes a premultiplied pixel and returns a pixel that is either fully transparent (0) or opaque.
// Pixels under half coverage are dropped. Pixels in between are composited over the matte: with
// alpha 192, red 150 and matte red 200, the result is 150 + 200 * 63 / 255 = 199.
QRgb FinishPixel(QRgb premultiplied, QRgb under)
{
    const int alpha = qAlpha(premultiplied);
    if (alpha == 0) {
        return 0;
    }
    if (alpha == 255) {
        return premultiplied;
    }
    if (alpha < 128) {
        return 0;
    }
    // `top` is already multiplied by alpha, so only the matte's share has to be scaled.
    const auto over = [alpha](int top, int bottom) { return top + bottom * (255 - alpha) / 255; };
    return qRgb(over(qRed(premultiplied), qRed(under)), over(qGreen(premultiplied), qGreen(under)),
                over(qBlue(premultiplied), qBlue(under)));
}

ColorMapObject* MakeColourMap(const std::vector<QRgb>& palette)
{
    // Entries past the end of `palette` keep this zero fill.
    std::array<GifColorType, kPaletteSize> colours{}; // unused entries stay black
    for (size_t i = 0; i < palette.size(); ++i) {
        colours[i] = {static_cast<GifByteType>(qRed(palette[i])),
                      static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
    }
    // Overwrites whatever the palette held at the transparent index, so that entry is always
    // white, as the header promises.
    colours[kGifTransparentIndex] = {255, 255, 255};
    // The caller owns the returned map and releases it with GifFreeMapObject.
    return GifMakeMapObject(kPaletteSize, colours.data());
}

void PutPicture(GifFileType* gif, const IndexedPicture& indexed, ColorMapObject* map)
{
    // Graphic control extension: transparency flag, no delay, transparent index.
    const std::array<GifByteType, 4> control{0x01, 0, 0, kGifTransparentIndex};
    // The calls go in this order: screen descriptor, graphic control extension, image descriptor.
    // The extension must come before the image descriptor to apply to it. The image covers the
    // whole screen, is not interlaced and passes no local map, so the global map above is used.
    if (EGifPutScreenDesc(gif, indexed.width, indexed.height, 8, kGifTransparentIndex, map) ==
            GIF_ERROR ||
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, control.size(), control.data()) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_ERROR) {
        // WriteGif replaces this message with giflib's own error code.
        throw std::runtime_error("giflib refused the picture's header");
    }
    // One row buffer is reused for each row. The indices are stored row by row, width times
    // height.
    std::vector<GifPixelType> line(indexed.width);
    for (int y = 0; y < indexed.height; ++y) {
        for (int x = 0; x < indexed.width; ++x) {
            const int index = indexed.indices[static_cast<size_t>(y) * indexed.width + x];
            // The quantiser's transparent marker becomes the palette index named in the control
            // block.
            line[x] = index == kTransparentPixel ? kGifTransparentIndex : index;
        }
        if (EGifPutLine(gif, line.data(), indexed.width) == GIF_ERROR) {
            throw std::runtime_error("giflib refused a picture row");
        }
    }
}

} // namespace

// Converts to premultiplied form because FinishPixel's blend depends on it. The matte becomes
// RGB32 so its alpha is ignored. The loop walks the picture's size and reads the matte at the same
// coordinates.
QImage FinishEdges(const QImage& picture, const QImage& matte)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage under = matte.convertToFormat(QImage::Format_RGB32);
    QImage finished(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(finished.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            out[x] = FinishPixel(in[x], below[x]);
        }
    }
    return finished;
}

void WriteGif(const QString& path, const QImage& picture, const QImage& matte,
              std::span<const QRgb> exactColours)
{
    // Checked before any work, because FinishEdges reads the matte row for row alongside the
    // picture.
    if (matte.size() != picture.size()) {
        throw std::runtime_error("the matte of " + path.toStdString() + " has the wrong size");
    }
    const IndexedPicture indexed =
        Quantise(FinishEdges(picture, matte), kGifTransparentIndex, exactColours);

    int error = 0;
    // Passing false means an existing file is overwritten rather than refused.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (gif == nullptr) {
        throw GifError(path, error);
    }
    // Forces the GIF89a signature, which the graphic control extension needs.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = MakeColourMap(indexed.palette);
    try {
        PutPicture(gif, indexed, map);
    } catch (const std::runtime_error&) {
        // The code is read before EGifCloseFile, because closing releases `gif`. The close result
        // is ignored here so that the first error is the one reported.
        const int code = gif->Error;
        GifFreeMapObject(map);
        EGifCloseFile(gif, &error);
        throw GifError(path, code);
    }
    GifFreeMapObject(map);
    // Closing flushes the last data, so it can fail on its own.
    if (EGifCloseFile(gif, &error) == GIF_ERROR) {
        throw GifError(path, error);
    }
}

} // namespace artwork
