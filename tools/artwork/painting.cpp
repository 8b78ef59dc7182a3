// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/painting.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <stdexcept>
#include <vector>

namespace artwork {

namespace {

// One pass of a running-sum box filter along a row or column of premultiplied pixels.
void BoxPass(QRgb* first, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    // Copies the strided line out first, so every sum below reads the original pixels while the
    // results overwrite them in place.
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = first[i * stride];
    const int window = 2 * radius + 1;
    // Pixels past either end count as zero, yet every sum is divided by the full window, so a line
    // fades toward transparent at its ends. The sums hold premultiplied alpha, red, green and
    // blue, so averaging keeps each colour matched to its alpha.
    int sums[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const QRgb p = scratch[index];
        sums[0] += sign * qAlpha(p);
        sums[1] += sign * qRed(p);
        sums[2] += sign * qGreen(p);
        sums[3] += sign * qBlue(p);
    };
    // Primes the window with indices -radius to radius - 1, where the negative ones are skipped.
    // Each step then adds the leading pixel, writes, and drops the trailing one. With radius 1 the
    // window is 3: at i = 0 the sum is p0 + p1, and the result is that sum divided by 3,
    // truncated.
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        first[i * stride] =
            qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
        add(i - radius, -1);
    }
}

void BoxBlur(QImage& image, int radius)
{
    std::vector<QRgb> scratch;
    const int width = image.width();
    const int height = image.height();
    // Rows, then columns: the two one-dimensional passes together make a square box.
    for (int y = 0; y < height; ++y)
        BoxPass(reinterpret_cast<QRgb*>(image.scanLine(y)), width, 1, radius, scratch);
    // Columns step by whole scan lines, measured from bytesPerLine rather than the width.
    const int stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (int x = 0; x < width; ++x)
        BoxPass(pixels + x, height, stride, radius, scratch);
}

} // namespace

QImage BlankPicture(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage's pixels are not initialised, so the fill is needed.
    image.fill(Qt::transparent);
    return image;
}

QRect PictureRect(const QImage& picture)
{
    // The device-independent size is the pixel size divided by the ratio: a 2x picture of 184 x
    // 116 gives 92 x 58.
    return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

QFont LetteringFont(const QString& family, qreal pixelSize, QFont::Weight weight)
{
    QFont font(family);
    // The size is rounded to whole pixels: 13.6 gives 14.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    // A silently substituted face would change every picture; refuse to draw instead.
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font not installed: " + family.toStdString());
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A wide line with wrapping turned off keeps all the text on the one line that is read below.
    line.setLineWidth(4000);
    layout.endLayout();

    QPainterPath path;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            path.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    // Winding fill makes overlapping glyph outlines, as joined letters have, fill their overlap
    // rather than cut it out.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath CentredOn(const QPainterPath& path, const QPointF& centre)
{
    return path.translated(centre - path.boundingRect().center());
}

void DrawSoftShape(QPainter& painter, const QPainterPath& path, const QPointF& offset,
                   int blurRadius, const QColor& colour)
{
    // The shape is blurred in the device's own pixels; at scale 2 the blur reaches twice
    // as many of them, the same distance on the picture.
    const int scale = qRound(painter.device()->devicePixelRatio());
    blurRadius *= scale;
    const QTransform toDevice = painter.deviceTransform();
    // Each of the three blur passes spreads the shape by the radius, so the layer is padded by
    // three radii plus two pixels to hold the whole fade.
    const QRect area = toDevice.map(path).boundingRect().toAlignedRect().adjusted(
        -3 * blurRadius - 2, -3 * blurRadius - 2, 3 * blurRadius + 2, 3 * blurRadius + 2);
    // The layer is at scale 1, so its pixels are the device's own.
    QImage layer = BlankPicture(area.width(), area.height());
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.translate(-area.topLeft());
        // Combined this way, the device transform is applied first, then the shift that puts the
        // area's corner at the layer's origin.
        layerPainter.setTransform(toDevice, true);
        layerPainter.fillPath(path, colour);
    }
    // Three box passes approximate a Gaussian; a radius of 0 leaves the shape hard.
    for (int pass = 0; pass < 3 && blurRadius > 0; ++pass)
        BoxBlur(layer, blurRadius);
    // Placed in device pixels: with the painter's own transform reset, only the device's
    // scale remains, which the layer's ratio undoes.
    layer.setDevicePixelRatio(scale);
    painter.save();
    painter.resetTransform();
    // Only the transform's linear part moves the offset into device pixels, and the sum is divided
    // by the scale back into logical pixels. At scale 2 with no world transform, an area corner of
    // (10, 20) and an offset of (1, 1) give (10 + 2, 20 + 2) / 2 = (6, 11).
    painter.drawImage(
        (QPointF(area.topLeft()) + toDevice.map(offset) - toDevice.map(QPointF())) / scale, layer);
    painter.restore();
}

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    // Each channel is rounded with qRound, alpha included: halfway from 0 to 255 gives 128.
    const auto lerp = [t](int from, int to) { return qRound(from + (to - from) * t); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

void DrawBevel(QPainter& painter, const QRect& rect, const Bevel& bevel)
{
    // Drawn a device pixel row at a time, so the band edges stay crisp and the mitres exact.
    const int scale = qRound(painter.device()->devicePixelRatio());
    painter.save();
    painter.resetTransform();
    // With the transform reset and scaled down by the ratio, one unit is one device pixel.
    painter.scale(1.0 / scale, 1.0 / scale);
    const int left = rect.left() * scale;
    const int top = rect.top() * scale;
    // Right and bottom are the last device pixels of the rect's last 1x pixel: a rect from 0 to 9
    // at scale 2 ends at 19.
    const int right = (rect.right() + 1) * scale - 1;
    const int bottom = (rect.bottom() + 1) * scale - 1;
    const int darkWidth = bevel.darkWidth * scale;
    const int lightWidth = bevel.lightWidth * scale;
    for (int i = 0; i < darkWidth; ++i) {
        // A band one pixel wide takes only its outer colour; a band three pixels wide takes t = 0,
        // 0.5 and 1.
        const qreal t = darkWidth > 1 ? qreal(i) / (darkWidth - 1) : 0;
        const QColor colour = Mix(bevel.darkOuter, bevel.darkInner, t);
        // Each bottom row starts one pixel further in, leaving the bottom-left corner to the light
        // band, which is drawn afterwards.
        painter.fillRect(QRect(QPoint(left + i + 1, bottom - i), QPoint(right - i, bottom - i)),
                         colour);
        painter.fillRect(QRect(QPoint(right - i, top + i + 1), QPoint(right - i, bottom - i)),
                         colour);
    }
    for (int i = 0; i < lightWidth; ++i) {
        const qreal t = lightWidth > 1 ? qreal(i) / (lightWidth - 1) : 0;
        const QColor colour = Mix(bevel.lightOuter, bevel.lightInner, t);
        // Light row i stops at right - i, and dark column right - j starts at top + j + 1, so at
        // the top-right corner the two bands meet on a diagonal without overlapping.
        painter.fillRect(QRect(QPoint(left, top + i), QPoint(right - i, top + i)), colour);
        painter.fillRect(QRect(QPoint(left + i, top), QPoint(left + i, bottom - i)), colour);
    }
    painter.restore();
}

} // namespace artwork
