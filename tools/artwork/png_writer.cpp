// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/png_writer.h"

#include "tools/artwork/straight_alpha.h"

#include <QImageWriter>

#include <stdexcept>

namespace artwork {

void WritePng(const QString& path, const QImage& picture)
{
    const QImage straight = StraightAlpha(picture);
    QImage stored = straight;
    // A picture without a single translucent pixel needs no alpha channel.
    if (!straight.hasAlphaChannel() ||
        straight.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) ==
            straight)
        stored = straight.convertToFormat(QImage::Format_RGB32);
    // The pictures carry no resolution of their own; the program decides their scale.
    stored.setDotsPerMeterX(0);
    stored.setDotsPerMeterY(0);
    stored.setDevicePixelRatio(1);
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the strongest compression; PNG stays lossless
    if (!writer.write(stored))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

} // namespace artwork
