// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Whether two picture files show the same drawing although other libraries
// wrote them: another release's palette quantiser, JPEG encoder or font
// rasteriser gives other bytes and slightly other pixels, never another
// drawing. The pictures are compared as they are shown (premultiplied
// colour), each image of an icon file on its own:
// - the mean difference of a pixel's channels stays small, so the picture
//   as a whole is the same;
// - the average of every 4 x 4 block stays close, so that a line, a ring or a
//   letter that moved, changed colour, came or went shows even when it is
//   small, while the dither and edge noise of another encoder, which
//   averages out within a block, does not.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qelvaran::testing {

// The tolerance, in levels of 0 to 255. Debian 13's libraries give at most a
// mean of 1.3 and blocks 10 apart from the files drawn on Debian 12;
// test_picture_likeness shows what passes and what is caught.
constexpr double MeanDifferenceTolerance = 2.0;
constexpr int BlockSize = 4;
constexpr int BlockDifferenceTolerance = 16;

struct Likeness {
    QString fault;             // why the pictures cannot be compared, if they cannot
    double meanDifference = 0; // of all channels of all pixels
    int blockDifference = 0;   // the largest, of any channel of a block's average
    QPoint worstBlock;         // its top left pixel
    int image = 0;             // the image of an icon file it lies in

    bool alike() const
    {
        return fault.isEmpty() && meanDifference <= MeanDifferenceTolerance &&
               blockDifference <= BlockDifferenceTolerance;
    }
    QString describe() const
    {
        if (!fault.isEmpty())
            return fault;
        const QString where = image > 0 ? QStringLiteral(" of image %1").arg(image) : QString();
        return QStringLiteral("mean difference %1 (at most %2), largest %3 x %3 block difference "
                              "%4 (at most %5) at %6,%7%8")
            .arg(meanDifference, 0, 'f', 2)
            .arg(MeanDifferenceTolerance, 0, 'f', 1)
            .arg(BlockSize)
            .arg(blockDifference)
            .arg(BlockDifferenceTolerance)
            .arg(worstBlock.x())
            .arg(worstBlock.y())
            .arg(where);
    }
};

// Every image of a picture file's bytes, as shown.
inline QList<QImage> DecodedImages(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QList<QImage> images;
    const int count = std::max(1, reader.imageCount());
    for (int index = 0; index < count; ++index) {
        if (index > 0 && !reader.jumpToImage(index))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

// The likeness of two images of the same size, as shown.
inline Likeness CompareImages(const QImage& made, const QImage& committed)
{
    Likeness likeness;
    if (made.size() != committed.size()) {
        likeness.fault = QStringLiteral("%1 x %2 pixels, committed %3 x %4")
                             .arg(made.width())
                             .arg(made.height())
                             .arg(committed.width())
                             .arg(committed.height());
        return likeness;
    }
    const QImage a = made.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto channels = [](QRgb pixel) {
        return std::array<int, 4>{qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
    };
    double total = 0;
    for (int top = 0; top < a.height(); top += BlockSize) {
        for (int left = 0; left < a.width(); left += BlockSize) {
            std::array<int, 4> sumA{};
            std::array<int, 4> sumB{};
            int pixels = 0;
            for (int y = top; y < std::min(top + BlockSize, a.height()); ++y) {
                const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = left; x < std::min(left + BlockSize, a.width()); ++x) {
                    const std::array<int, 4> ca = channels(lineA[x]);
                    const std::array<int, 4> cb = channels(lineB[x]);
                    for (std::size_t c = 0; c < 4; ++c) {
                        total += std::abs(ca[c] - cb[c]);
                        sumA[c] += ca[c];
                        sumB[c] += cb[c];
                    }
                    ++pixels;
                }
            }
            for (std::size_t c = 0; c < 4; ++c) {
                const int difference = (std::abs(sumA[c] - sumB[c]) + pixels / 2) / pixels;
                if (difference > likeness.blockDifference) {
                    likeness.blockDifference = difference;
                    likeness.worstBlock = QPoint(left, top);
                }
            }
        }
    }
    const double values = 4.0 * a.width() * a.height();
    likeness.meanDifference = values > 0 ? total / values : 0;
    return likeness;
}

// The likeness of two picture files: every image alike, the least alike one
// reported.
inline Likeness CompareFiles(const QByteArray& made, const QByteArray& committed)
{
    const QList<QImage> madeImages = DecodedImages(made);
    const QList<QImage> committedImages = DecodedImages(committed);
    Likeness worst;
    if (madeImages.isEmpty() || committedImages.isEmpty()) {
        worst.fault = QStringLiteral("cannot be decoded");
        return worst;
    }
    if (madeImages.size() != committedImages.size()) {
        worst.fault = QStringLiteral("%1 images, committed %2")
                          .arg(madeImages.size())
                          .arg(committedImages.size());
        return worst;
    }
    for (int index = 0; index < madeImages.size(); ++index) {
        Likeness likeness = CompareImages(madeImages[index], committedImages[index]);
        likeness.image = index;
        if (!likeness.alike() || index == 0 ||
            (worst.alike() && likeness.blockDifference > worst.blockDifference))
            worst = likeness;
        if (!worst.alike())
            break;
    }
    return worst;
}

} // namespace qelvaran::testing
