// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// What the screen shows against what it should show: the program's picture
// files from the source tree, and a count of the pixels that differ.
#pragma once

#include <QImage>
#include <QString>
#include <cstdlib>

namespace qelvaran::e2e {

// A picture file of the source tree's assets folder, in the given format.
inline QImage AssetPicture(const QString& fileName, QImage::Format format)
{
    return QImage(QStringLiteral(QELVARAN_ASSETS_DIR "/") + fileName).convertToFormat(format);
}

// How many pixels differ by more than the given shades in any channel; more
// than the image has when the sizes differ or nothing was grabbed.
inline int DifferentPixels(const QImage& shown, const QImage& expected, int shades)
{
    if (shown.size() != expected.size() || shown.isNull())
        return shown.width() * shown.height() + 1;
    int different = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            different += std::abs(qRed(a) - qRed(b)) > shades ||
                                 std::abs(qGreen(a) - qGreen(b)) > shades ||
                                 std::abs(qBlue(a) - qBlue(b)) > shades
                             ? 1
                             : 0;
        }
    }
    return different;
}

} // namespace qelvaran::e2e
