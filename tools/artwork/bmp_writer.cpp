// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/bmp_writer.h"

#include "tools/artwork/little_endian.h"
#include "tools/artwork/output_file.h"

namespace artwork {

namespace {

// Encodes a picture as an uncompressed 24-bit BMP and writes it out. Encode converts the picture
// to 32-bit RGB and appends, through PutLittleEndian, the 14-byte file header and the 40-byte
// information header. It then appends the pixels, bottom row first, as blue, green, red bytes,
// each row padded with zeros. WriteBmp passes the finished bytes to WriteFileBytes.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 2835; // 72 dots per inch

QByteArray Encode(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 + 3) /
    // 4 * 4 = 16, so one zero byte follows.
    const int rowSize = (rgb.width() * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = static_cast<uint32_t>(rowSize) * rgb.height();
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray bytes;
    bytes.append("BM");
    // The total file size is the 54 header bytes plus the padded pixel rows.
    PutLittleEndian(bytes, offset + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4); // reserved
    PutLittleEndian(bytes, offset, 4);

    PutLittleEndian(bytes, kInfoHeaderSize, 4);
    PutLittleEndian(bytes, rgb.width(), 4);
    PutLittleEndian(bytes, rgb.height(), 4); // positive: bottom-up
    PutLittleEndian(bytes, 1, 2);            // planes
    PutLittleEndian(bytes, 24, 2);           // bits per pixel
    PutLittleEndian(bytes, 0, 4);            // BI_RGB
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4); // colours used
    PutLittleEndian(bytes, 0, 4); // important colours

    // The last scan line is written first, because the positive height set above declares the rows
    // bottom-up.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            bytes.append(static_cast<char>(qBlue(line[x])));
            bytes.append(static_cast<char>(qGreen(line[x])));
            bytes.append(static_cast<char>(qRed(line[x])));
        }
        bytes.append(rowSize - rgb.width() * 3, '\0');
    }
    return bytes;
}

} // namespace

void WriteBmp(const QString& path, const QImage& picture)
{
    WriteFileBytes(path, Encode(picture));
}

} // namespace artwork
