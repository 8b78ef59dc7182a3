// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The sky, the tree panel with its pastel backdrop, the emblem's rays, the ground strip and
// the panel's red outline.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace artwork::tree {
namespace {

// Corners of the panel outline, clockwise from the top left. The lower edges pass behind
// the glass boxes; between the boxes the panel narrows to the trunk and ends in the ground.
constexpr QPointF kPanelCorners[] = {
    {4, 2},     {751, 2},   {751, 190}, {610, 285}, {435, 340}, {378, 381}, {378, 480}, {430, 480},
    {469, 537}, {204, 537}, {241, 490}, {302, 445}, {302, 380}, {245, 360}, {45, 270},  {4, 250},
};

// The ground strip's horizontal span and bottom edge, shared by GroundShape and PaintGrassBlades.
constexpr int kGroundLeft = 190;
constexpr int kGroundRight = 480;
constexpr int kGroundBottom = 545;

// The wavy top of the ground, rising into a low mound around the trunk's foot.
qreal GroundTop(qreal x)
{
    // A Gaussian mound centred on x = 340: at 340 the top rises 18 px above the 500 baseline, at
    // 280 or 400 only about 6.6 px (18/e); a 2.5 px sine ripple runs across the whole width.
    // Smaller y is higher on the canvas.
    const qreal mound = (x - 340.0) / 60.0;
    return 500.0 - 18.0 * std::exp(-mound * mound) + 2.5 * std::sin(x * 0.21);
}

void PaintClouds(QImage& canvas)
{
    struct Cloud {
        QPointF centre;
        qreal rx, ry;
    };
    constexpr Cloud kClouds[] = {
        {{540, 598}, 48, 16}, {{600, 586}, 55, 20}, {{660, 596}, 50, 18}, {{715, 582}, 46, 17},
        {{630, 612}, 70, 16}, {{700, 612}, 60, 14}, {{575, 615}, 45, 12},
    };
    // The clouds are drawn and blurred on their own layer, so the blur softens their edges without
    // touching the sky beneath.
    QImage layer = NewLayer(canvas);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        for (const Cloud& cloud : kClouds) {
            painter.drawEllipse(cloud.centre, cloud.rx, cloud.ry);
        }
    }
    Blur(layer, 6);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, layer);
}

// With the default pad spread, everything beyond `radius` takes the last stop's colour; every
// caller ends on alpha 0, so each glow leaves the area outside its radius untouched.
QRadialGradient Glow(QPointF centre, qreal radius, std::initializer_list<QGradientStop> stops)
{
    QRadialGradient gradient(centre, radius);
    for (const QGradientStop& stop : stops) {
        gradient.setColorAt(stop.first, stop.second);
    }
    return gradient;
}

// Faint soft brush marks that keep the large gradients from looking machine-smooth.
void PaintBrushTexture(QImage& canvas)
{
    QImage layer = NewLayer(canvas);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The draws below come in a fixed order from one seeded generator; reordering or adding a
        // call shifts the numbers every later mark receives.
        Random random(1207);
        for (int i = 0; i < 700; ++i) {
            const QPointF start(random.Uniform(0, kPictureWidth), random.Uniform(0, 540));
            // Adds 1.9 radians when Chance(0.5) is false, giving two families of strokes at
            // different slants.
            const qreal angle = random.Uniform(-0.5, 0.5) + (random.Chance(0.5) ? 0.0 : 1.9);
            const qreal length = random.Uniform(14, 50);
            const QPointF end = start + QPointF(std::cos(angle), std::sin(angle)) * length;
            const QColor color = random.Chance(0.6)
                                     ? QColor(255, 255, 250, int(random.Uniform(16, 40)))
                                     : QColor(130, 60, 110, int(random.Uniform(8, 20)));
            painter.setPen(QPen(color, random.Uniform(3, 9), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(start, end);
        }
    }
    Blur(layer, 3);
    QPainter painter(&canvas);
    // Clipped to the panel, so the marks affect only the panel's backdrop and never the sky
    // outside it.
    painter.setClipPath(PanelPath());
    painter.drawImage(0, 0, layer);
}

QPainterPath GroundShape()
{
    QPainterPath ground;
    ground.moveTo(kGroundLeft, kGroundBottom);
    // Samples the top every 2 px; 480 − 190 = 290 is even, so the last sample lands exactly on
    // kGroundRight before the path drops to the bottom edge.
    for (int x = kGroundLeft; x <= kGroundRight; x += 2) {
        ground.lineTo(x, GroundTop(x));
    }
    ground.lineTo(kGroundRight, kGroundBottom);
    ground.closeSubpath();
    return ground;
}

void PaintGrassBlades(QPainter& painter)
{
    Random random(2113);
    for (int i = 0; i < 900; ++i) {
        const qreal x = random.Uniform(kGroundLeft, kGroundRight);
        // Bases run from 1 px above the top down to 44 px below it, so blades stand across the
        // strip's depth, not just along its upper edge.
        const qreal base = GroundTop(x) + random.Uniform(-1, 44);
        const qreal height = random.Uniform(4, 13);
        const qreal lean = random.Uniform(-5, 5);
        const qreal half = random.Uniform(0.5, 1.0);
        QPainterPath blade;
        blade.moveTo(x - half, base);
        // Two quadratic curves: up the left side to the tip at (x + lean, base − height), then
        // back down to x + half.
        blade.quadTo(x + lean * 0.3, base - height * 0.6, x + lean, base - height);
        blade.quadTo(x + lean * 0.3 + half * 0.5, base - height * 0.5, x + half, base);
        blade.closeSubpath();
        // Ordinary blades scale red and blue from one green value: green 160 gives (56, 160, 40).
        // Otherwise a yellow-green blade is drawn.
        const int green = int(random.Uniform(110, 200));
        const QColor color = random.Chance(0.15)
                                 ? QColor(190, 215, 90, 220)
                                 : QColor(int(green * 0.35), green, int(green * 0.25), 230);
        painter.fillPath(blade, color);
    }
    // A few clover heads among the blades.
    for (int i = 0; i < 18; ++i) {
        // Kept 10 px in from each end of the strip.
        const qreal x = random.Uniform(kGroundLeft + 10, kGroundRight - 10);
        const QPointF head(x, GroundTop(x) + random.Uniform(4, 36));
        painter.setPen(Qt::NoPen);
        painter.setBrush(random.Chance(0.5) ? QColor(255, 250, 235) : QColor(255, 226, 90));
        painter.drawEllipse(head, 1.6, 1.6);
    }
}

} // namespace

// A closed polygon through kPanelCorners in order. It clips the backdrop, brush texture, rays and
// ground and is stroked as the outline, so moving a corner reshapes all of them.
QPainterPath PanelPath()
{
    QPainterPath path;
    path.moveTo(kPanelCorners[0]);
    for (const QPointF& corner : kPanelCorners) {
        path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

void PaintSky(QImage& canvas)
{
    QPainter painter(&canvas);
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0.0, QColor(104, 172, 226));
    sky.setColorAt(0.55, QColor(160, 206, 242));
    sky.setColorAt(1.0, QColor(214, 236, 251));
    painter.fillRect(canvas.rect(), sky);
    // PaintClouds opens its own QPainter on the same canvas, and a paint device can have only one
    // active painter, so this one must end first.
    painter.end();
    PaintClouds(canvas);
}

void PaintBackdrop(QImage& canvas)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every fill below is clipped to the panel; the sky remains outside it.
    painter.setClipPath(PanelPath());
    QLinearGradient base(0, 0, kPictureWidth, 0);
    base.setColorAt(0.0, QColor(246, 226, 206));
    base.setColorAt(0.5, QColor(252, 242, 222));
    base.setColorAt(1.0, QColor(254, 248, 232));
    painter.fillRect(canvas.rect(), base);
    // The glows are painted in order, each blending over the earlier ones with its own alpha, so
    // reordering them changes the mix where they overlap.
    painter.fillRect(canvas.rect(), Glow({170, 200}, 190,
                                         {{0.0, QColor(244, 146, 64, 225)},
                                          {0.45, QColor(240, 172, 92, 150)},
                                          {1.0, QColor(240, 190, 110, 0)}}));
    painter.fillRect(canvas.rect(), Glow({40, 215}, 150,
                                         {{0.0, QColor(140, 142, 50, 215)},
                                          {0.5, QColor(170, 164, 70, 130)},
                                          {1.0, QColor(178, 170, 80, 0)}}));
    painter.fillRect(canvas.rect(), Glow({20, 10}, 270,
                                         {{0.0, QColor(146, 104, 206, 240)},
                                          {0.3, QColor(190, 130, 214, 210)},
                                          {0.6, QColor(242, 164, 200, 150)},
                                          {1.0, QColor(246, 180, 206, 0)}}));
    painter.fillRect(canvas.rect(),
                     Glow({560, 230}, 260,
                          {{0.0, QColor(255, 252, 238, 200)}, {1.0, QColor(255, 250, 236, 0)}}));
    // Ended for the same reason as in PaintSky: PaintBrushTexture paints on the canvas with its
    // own painter.
    painter.end();
    PaintBrushTexture(canvas);
}

void PaintEmblemRays(QImage& canvas)
{
    QImage layer = NewLayer(canvas);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        Random random(3301);
        constexpr int kRays = 36;
        for (int i = 0; i < kRays; ++i) {
            // Each of the 36 wedges centres on a multiple of 10°, moved by up to ±2°. Its
            // half-width is 0.35 to 0.6 of 5°, so a wedge is 3.5° to 6° wide and gaps remain
            // between neighbours.
            const qreal middle = 2 * M_PI * (i + random.Uniform(-0.2, 0.2)) / kRays;
            const qreal half = M_PI / kRays * random.Uniform(0.35, 0.6);
            const qreal reach = 700;
            QPainterPath ray;
            ray.moveTo(kEmblemCentre);
            ray.lineTo(kEmblemCentre +
                       QPointF(std::cos(middle - half), std::sin(middle - half)) * reach);
            ray.lineTo(kEmblemCentre +
                       QPointF(std::cos(middle + half), std::sin(middle + half)) * reach);
            ray.closeSubpath();
            // Even wedges are translucent purple and odd ones brighter white, so the rays
            // alternate in colour.
            painter.fillPath(ray,
                             i % 2 == 0 ? QColor(160, 110, 210, 120) : QColor(255, 255, 255, 190));
        }
        // Fade the rays with distance from the emblem and toward the left half.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // DestinationIn keeps the rays only where this gradient is opaque: fully at the emblem's
        // centre, at alpha 190 out to 138 px (0.3 × 460), and nothing beyond 460 px.
        painter.fillRect(layer.rect(), Glow(kEmblemCentre, 460,
                                            {{0.0, QColor(0, 0, 0, 255)},
                                             {0.3, QColor(0, 0, 0, 190)},
                                             {1.0, QColor(0, 0, 0, 0)}}));
        // Left of x = 300 the rays are removed completely; from 300 to 520 they fade in, and right
        // of 520 they are kept in full.
        QLinearGradient side(300, 0, 520, 0);
        side.setColorAt(0.0, QColor(0, 0, 0, 0));
        side.setColorAt(1.0, QColor(0, 0, 0, 255));
        painter.fillRect(layer.rect(), side);
    }
    Blur(layer, 2);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Blurred before clipping, so the panel's edge stays sharp while the rays themselves are soft.
    painter.setClipPath(PanelPath());
    painter.drawImage(0, 0, layer);
}

void PaintGround(QImage& canvas)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(PanelPath());
    // The gradient starts at 478, just above the highest point GroundTop reaches (500 − 18 − 2.5 =
    // 479.5), so the lightest green lies along the top of the mound.
    QLinearGradient soil(0, 478, 0, kGroundBottom);
    soil.setColorAt(0.0, QColor(150, 206, 92));
    soil.setColorAt(0.45, QColor(88, 150, 52));
    soil.setColorAt(1.0, QColor(56, 104, 36));
    painter.fillPath(GroundShape(), soil);
    PaintGrassBlades(painter);
}

void PaintPanelOutline(QImage& canvas)
{
    const QPainterPath panel = PanelPath();
    // The dark grey shadow line just inside the red one.
    QImage shadow = NewLayer(canvas);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on the path, and the clip below keeps only its inner half, which
        // reaches 3.5 px further inward than the red line's inner half.
        painter.setPen(QPen(QColor(50, 46, 48, 215), kPanelLineWidth + 7.0, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(panel);
    }
    Blur(shadow, 1);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(panel);
    painter.drawImage(0, 0, shadow);
    // Clipping is turned off so the red line draws both of its halves, including the one outside
    // the panel.
    painter.setClipping(false);
    painter.setPen(
        QPen(QColor(226, 18, 14), kPanelLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(panel);
    // A thin lighter streak along the line gives it a slight roundness.
    painter.setPen(
        QPen(QColor(255, 110, 96, 120), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(panel);
}

void PaintBaseLine(QImage& canvas)
{
    // The boxes stand on the ground strip; their soft shadows would dim its
    // base line, which runs along rows 535 to 538 under both of them.
    const QLineF baseLine(204, 537, 469, 537);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Same colour and width as the outline, but FlatCap, so the line ends exactly at x = 204 and x
    // = 469, the panel's bottom corners.
    painter.setPen(QPen(QColor(226, 18, 14), kPanelLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(baseLine);
    painter.setPen(QPen(QColor(255, 110, 96, 120), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(baseLine);
}

} // namespace artwork::tree
