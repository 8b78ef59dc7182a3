// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/ico_writer.h"

#include "tools/artwork/little_endian.h"
#include "tools/artwork/output_file.h"
#include "tools/artwork/quantiser.h"
#include "tools/artwork/straight_alpha.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace artwork {

namespace {

struct IconImage {
    int size;
    int bitCount;
};

// The order of this array sets the order of the directory entries and of the image data.
constexpr std::array<IconImage, 8> kImages{
    {{48, 8}, {32, 8}, {16, 8}, {48, 32}, {32, 32}, {16, 32}, {24, 8}, {24, 32}}};

// The byte sizes of the icon directory header, one directory entry and the bitmap info header.
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteSize = 256;
// Palette entry of the masked pixels: black, so that the screen shows through
// unchanged where the mask is set.
constexpr int kMaskedIndex = 255;

// Bitmap rows are padded to a multiple of 4 bytes. For example, a 24-pixel mask needs 3 bytes,
// padded to 4; a 48-pixel 8-bit row needs 48, unchanged.
int PaddedRow(int bytes)
{
    return (bytes + 3) / 4 * 4;
}

// Pixels less than half covered are masked out in both kinds of image.
bool IsMasked(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

void PutInfoHeader(QByteArray& bytes, int size, int bitCount, uint32_t imageBytes)
{
    // The remaining fields are planes, bit count, compression and image size. The last four zeros
    // are resolution and colour counts.
    PutLittleEndian(bytes, kInfoHeaderSize, 4);
    PutLittleEndian(bytes, size, 4);
    PutLittleEndian(bytes, 2 * size, 4); // colour rows and mask rows together
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, bitCount, 2);
    PutLittleEndian(bytes, 0, 4); // BI_RGB
    PutLittleEndian(bytes, imageBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
}

void PutMask(QByteArray& bytes, const QImage& argb)
{
    // Rows go bottom-up and bits most significant first. A set bit masks the pixel. For example, x
    // = 10 sets bit 0x20 of byte 1.
    const int rowSize = PaddedRow((argb.width() + 7) / 8);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray row(rowSize, '\0');
        for (int x = 0; x < argb.width(); ++x) {
            if (IsMasked(line[x])) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes.append(row);
    }
}

// Masked pixels become 0. Every other pixel keeps its straight colour but gets full alpha, so the
// quantiser sees only drawn or undrawn pixels.
QImage HardEdged(const QImage& argb)
{
    QImage hard = argb;
    for (int y = 0; y < hard.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(hard.scanLine(y));
        for (int x = 0; x < hard.width(); ++x) {
            line[x] = IsMasked(line[x]) ? 0 : (line[x] | 0xff000000u);
        }
    }
    return hard;
}

QByteArray PalettedImage(const QImage& argb)
{
    const IndexedPicture indexed = Quantise(HardEdged(argb), kMaskedIndex, {});
    const int size = argb.width();
    const int rowSize = PaddedRow(size);
    // For 48 pixels this is 48 * 48 + 8 * 48 = 2688 bytes: the index rows plus the padded mask
    // rows.
    const uint32_t imageBytes = rowSize * size + PaddedRow((size + 7) / 8) * size;

    QByteArray bytes;
    PutInfoHeader(bytes, size, 8, imageBytes);
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb c = i < static_cast<int>(indexed.palette.size()) ? indexed.palette[i] : 0;
        // QRgb stores 0xAARRGGBB, so after masking off alpha the little-endian write gives the
        // bitmap palette's order.
        PutLittleEndian(bytes, c & 0x00ffffffu, 4); // blue, green, red, zero
    }
    // Bitmap rows are stored bottom-up.
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowSize, '\0');
        for (int x = 0; x < size; ++x) {
            const int index = indexed.indices[static_cast<size_t>(y) * size + x];
            row[x] = static_cast<char>(index == kTransparentPixel ? kMaskedIndex : index);
        }
        bytes.append(row);
    }
    PutMask(bytes, argb);
    return bytes;
}

QByteArray TrueColourImage(const QImage& argb)
{
    const int size = argb.width();
    // 32-bit rows are always a multiple of 4 bytes and need no padding. For 48 pixels this is 9216
    // + 384 = 9600 bytes. The 1-bit mask is still appended after the colour rows.
    const uint32_t imageBytes = 4 * size * size + PaddedRow((size + 7) / 8) * size;
    QByteArray bytes;
    PutInfoHeader(bytes, size, 32, imageBytes);
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            PutLittleEndian(bytes, line[x], 4); // blue, green, red, alpha
        }
    }
    PutMask(bytes, argb);
    return bytes;
}

QByteArray Encode(const std::function<QImage(int)>& draw)
{
    std::vector<QByteArray> images;
    for (const IconImage& image : kImages) {
        // Each drawing is converted to straight alpha first, because both encoders read the colour
        // channels unscaled.
        const QImage argb = StraightAlpha(draw(image.size));
        if (argb.width() != image.size || argb.height() != image.size) {
            throw std::runtime_error("the icon drawing has the wrong size");
        }
        images.push_back(image.bitCount == 8 ? PalettedImage(argb) : TrueColourImage(argb));
    }

    QByteArray bytes;
    PutLittleEndian(bytes, 0, 2); // reserved
    PutLittleEndian(bytes, 1, 2); // icon, not cursor
    PutLittleEndian(bytes, kImages.size(), 2);
    // Image data begins after the header and all eight entries: 6 + 16 * 8 = 134. Each later
    // offset adds the size of the image before it.
    uint32_t offset = kDirectorySize + kEntrySize * kImages.size();
    for (size_t i = 0; i < kImages.size(); ++i) {
        PutLittleEndian(bytes, kImages[i].size, 1);
        PutLittleEndian(bytes, kImages[i].size, 1);
        PutLittleEndian(bytes, 0, 1); // colour count: 0 for 256 colours or more
        PutLittleEndian(bytes, 0, 1); // reserved
        PutLittleEndian(bytes, 1, 2); // planes
        PutLittleEndian(bytes, kImages[i].bitCount, 2);
        PutLittleEndian(bytes, images[i].size(), 4);
        PutLittleEndian(bytes, offset, 4);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) {
        bytes.append(image);
    }
    return bytes;
}

} // namespace

void WriteIco(const QString& path, const std::function<QImage(int size)>& draw)
{
    WriteFileBytes(path, Encode(draw));
}

} // namespace artwork
