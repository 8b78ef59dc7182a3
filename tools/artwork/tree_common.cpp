// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/tree_common.h"

#include <QPainter>
#include <QPolygonF>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artwork::tree {
namespace {

// One box blur pass along rows (horizontal) or columns, edges extended.
void BoxBlurPass(QImage& image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    // A horizontal pass treats each of the `height` rows as a line of `width` pixels; a vertical
    // pass treats each of the `width` columns as a line of `height` pixels, so `pixel(line, i)`
    // swaps x and y to match.
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    // Each output pixel averages `window` source pixels, e.g. radius 2 gives 5.
    const int window = 2 * radius + 1;
    // The line is written in place while later outputs still need its old values, so each line is
    // first copied here.
    std::vector<QRgb> source(length);
    auto pixel = [&](int line, int i) -> QRgb& {
        const int x = horizontal ? i : line;
        const int y = horizontal ? line : i;
        // Each pixel is read as one 32-bit QRgb, so the image must hold 32 bits per pixel, as the
        // ARGB32_Premultiplied layers made by NewLayer do.
        return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            source[i] = pixel(line, i);
        }
        // Clamping extends the edges: with radius 2, positions -2 and -1 both read the first
        // pixel.
        auto at = [&](int i) { return source[std::clamp(i, 0, length - 1)]; };
        // Running sums in the order alpha, red, green, blue.
        std::array<int, 4> sum{};
        // The first window is centred on pixel 0 and spans -radius to radius.
        for (int i = -radius; i <= radius; ++i) {
            const QRgb c = at(i);
            sum[0] += qAlpha(c), sum[1] += qRed(c), sum[2] += qGreen(c), sum[3] += qBlue(c);
        }
        for (int i = 0; i < length; ++i) {
            // Adding `radius` before dividing rounds to the nearest value: with window 5, a sum of
            // 12 gives 14 / 5 = 2 and a sum of 13 gives 15 / 5 = 3.
            pixel(line, i) = qRgba((sum[1] + radius) / window, (sum[2] + radius) / window,
                                   (sum[3] + radius) / window, (sum[0] + radius) / window);
            // The window slides by one pixel, dropping i - radius and adding i + radius + 1, so
            // each pixel costs the same whatever the radius.
            const QRgb out = at(i - radius);
            const QRgb in = at(i + radius + 1);
            sum[0] += qAlpha(in) - qAlpha(out);
            sum[1] += qRed(in) - qRed(out);
            sum[2] += qGreen(in) - qGreen(out);
            sum[3] += qBlue(in) - qBlue(out);
        }
    }
}

} // namespace

QImage NewLayer(const QImage& canvas)
{
    // deviceIndependentSize is the canvas's pixel size divided by its ratio, so the new layer
    // matches the canvas pixel for pixel.
    return NewLayer(canvas.deviceIndependentSize().toSize(), canvas.devicePixelRatio());
}

QImage NewLayer(QSize size, qreal scale)
{
    // At scale 2, a 200 by 100 size gives 400 by 200 real pixels, and the ratio lets painters keep
    // drawing in 1x coordinates; the fill is needed because a new QImage's contents are not
    // initialised.
    QImage layer(size * scale, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    return layer;
}

QImage CopyArea(const QImage& canvas, const QRect& area)
{
    const qreal scale = canvas.devicePixelRatio();
    // Converts the 1x area to real pixels: at scale 2, (10, 20, 30 by 40) becomes (20, 40, 60 by
    // 80).
    return canvas.copy(QRect(area.topLeft() * scale, area.size() * scale));
}

void Blur(QImage& image, int radius)
{
    // A zero or negative radius leaves the image untouched.
    if (radius <= 0) {
        return;
    }
    // Three passes of a third of the radius each approach a gaussian.
    const int passRadius = std::max(1, (radius + 1) / 2) * qRound(image.devicePixelRatio());
    for (int pass = 0; pass < 3; ++pass) {
        // Every one of the three rounds blurs rows and then columns.
        BoxBlurPass(image, passRadius, true);
        BoxBlurPass(image, passRadius, false);
    }
}

void PaintShadow(QImage& canvas, const QPainterPath& shape, QPointF offset, int blur, QColor color)
{
    // The margin grows with the blur, so the spread is not cut off at the layer's edges: blur 3
    // leaves 11 pixels on each side.
    const int margin = 3 * blur + 2;
    const QRect area =
        shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // The layer only covers the shape plus its margin, so blurring costs in proportion to the
    // shape, not the canvas.
    QImage layer = NewLayer(area.size(), canvas.devicePixelRatio());
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the area's top-left corner to the layer's origin, so the shape is drawn in canvas
        // coordinates.
        painter.translate(-area.topLeft());
        painter.fillPath(shape, color);
    }
    // The braces above end the painter before Blur writes the layer's pixels directly.
    Blur(layer, blur);
    QPainter painter(&canvas);
    // Drawn back at the area's corner plus the offset; the layer's pixel ratio makes it cover
    // exactly the area's 1x size.
    painter.drawImage(QPointF(area.topLeft()) + offset, layer);
}

QFont CalligraphyFont(qreal pixelSize, bool bold)
{
    QFont font;
    // The first of these families that is installed is used.
    font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
    // Rounds to a whole pixel size: 14.6 becomes 15.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    // Without hinting, glyph outlines are not snapped to the pixel grid, so the paths keep their
    // shapes when scaled or turned.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath CentredTextPath(const QString& text, const QFont& font)
{
    QPainterPath path;
    // addText puts the baseline at the origin, so the ink's bounding box is then centred on the
    // origin.
    path.addText(QPointF(0, 0), font, text);
    const QPointF centre = path.boundingRect().center();
    path.translate(-centre);
    return path;
}

qreal FitInEllipse(const QPainterPath& shape, qreal rx, qreal ry, qreal limit)
{
    qreal scale = limit;
    // Curves are flattened into polygons, so only their vertices are tested.
    const QList<QPolygonF> polygons = shape.toFillPolygons();
    for (const QPolygonF& polygon : polygons) {
        for (const QPointF& point : polygon) {
            // A point lies inside the ellipse when its reach is at most 1. Scaling by s multiplies
            // the reach by s, so s may be at most 1 / reach. With rx 40 and ry 20, the point (20,
            // 10) reaches 0.707, which allows a factor of 1.414.
            const qreal reach = std::hypot(point.x() / rx, point.y() / ry);
            // Points at the origin fit at any scale and would divide by zero, so they are skipped;
            // an empty shape returns `limit`.
            if (reach > 0) {
                scale = std::min(scale, 1.0 / reach);
            }
        }
    }
    return scale;
}

void PaintLettering(QImage& canvas, const QPainterPath& text, QColor ink, QColor glow,
                    qreal glowWidth)
{
    // An 8-pixel margin leaves room for the stroked halo and its blur.
    const QRect area = text.boundingRect().toAlignedRect().adjusted(-8, -8, 8, 8);
    QImage halo = NewLayer(area.size(), canvas.devicePixelRatio());
    {
        QPainter painter(&halo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.topLeft());
        // The pen strokes the letters' edges and the brush fills them, so the glow reaches
        // glowWidth / 2 beyond the ink.
        painter.setPen(QPen(glow, glowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(glow);
        painter.drawPath(text);
    }
    Blur(halo, 1);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(area.topLeft(), halo);
    // The ink is filled last, over the halo, so the letters stay sharp.
    painter.fillPath(text, ink);
}

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace artwork::tree
