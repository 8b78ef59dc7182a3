// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/straight_alpha.h"

namespace artwork {

QImage StraightAlpha(const QImage& picture)
{
    // Converting to premultiplied and then relabelling the same bits as ARGB32 leaves the channels
    // premultiplied, so the loop below does the division itself.
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    straight.reinterpretAsFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0 || alpha == 255)
                continue;
            const auto divided = [alpha](int channel) {
                // Adding alpha/2 before dividing rounds halves up. Example: channel 100 at alpha
                // 128 gives (25500+64)/128 = 199; qMin keeps the result at most 255.
                return qMin(255, (channel * 255 + alpha / 2) / alpha);
            };
            line[x] = qRgba(divided(qRed(line[x])), divided(qGreen(line[x])),
                            divided(qBlue(line[x])), alpha);
        }
    }
    return straight;
}

} // namespace artwork
