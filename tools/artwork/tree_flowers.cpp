// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/tree_flowers.h"

#include "tools/artwork/tree_common.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace artwork::tree {
namespace {

// Five petals, 72 degrees apart.
constexpr int kStarPetals = 5;
// The valleys between petals sit at this share of the tip radius of 1.
constexpr qreal kStarValley = 0.36;
// The number of petals in each of the golden flower's two rings.
constexpr int kGoldenPetals = 14;
constexpr int kWhitePetals = 8;
// The white petals stay white up to this share of their length, then turn lilac.
constexpr qreal kLilacTips = 0.62;

// Angles are in degrees, and because y points down, positive angles turn clockwise: -90 gives the
// top.
QPointF Polar(qreal radius, qreal degrees)
{
    const qreal radians = degrees * M_PI / 180.0;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

QTransform PoseTransform(const FlowerPose& pose)
{
    // QTransform applies the steps added last first, so a point is turned, then stretched to the
    // radii, then moved. For example, (1, 0) with a turn of 90, radii 20 and 10, and centre (100,
    // 50) becomes (0, 1), then (0, 10), then (100, 60).
    QTransform transform;
    transform.translate(pose.centre.x(), pose.centre.y());
    transform.scale(pose.radiusX, pose.radiusY);
    transform.rotate(pose.turnDegrees);
    return transform;
}

// A petal lying along the positive x axis from `inner` to `outer`, `half` wide each side.
QPainterPath Petal(qreal inner, qreal outer, qreal half)
{
    QPainterPath petal;
    petal.moveTo(inner, 0);
    // Control points at 25% and 85% of the length make the petal broad near its base and taper it
    // to a point at `outer`. The upper edge lies at negative y and the mirrored lower edge at
    // positive y.
    petal.cubicTo(inner + (outer - inner) * 0.25, -half, outer - (outer - inner) * 0.15, -half,
                  outer, 0);
    petal.cubicTo(outer - (outer - inner) * 0.15, half, inner + (outer - inner) * 0.25, half, inner,
                  0);
    petal.closeSubpath();
    return petal;
}

QPainterPath Turned(const QPainterPath& path, qreal degrees)
{
    QTransform turn;
    turn.rotate(degrees);
    return turn.map(path);
}

QPainterPath RingOfPetals(const QPainterPath& petal, int count, qreal firstDegrees)
{
    QPainterPath ring;
    // With the winding rule, overlapping petals fill as one union instead of leaving holes where
    // they cross.
    ring.setFillRule(Qt::WindingFill);
    for (int i = 0; i < count; ++i) {
        // The petals are spaced evenly: 8 petals from -90 sit at -90, -45, 0 and so on.
        ring.addPath(Turned(petal, firstDegrees + 360.0 * i / count));
    }
    return ring;
}

// Paints one petal with a gradient running from its base to its tip.
void PaintPetal(QPainter& painter, const QPainterPath& petal, qreal degrees, QColor base,
                QColor tip, QColor edge, qreal whiteUntil = 0.0)
{
    // Save and restore keep each petal's turn from adding onto the next one's.
    painter.save();
    painter.rotate(degrees);
    const QRectF box = petal.boundingRect();
    // The gradient is set in the painter's turned coordinates, so it runs from the petal's base to
    // its tip. The stops at 0 and at whiteUntil both hold the base colour, which keeps the petal
    // solid up to that share; with the default of 0, it blends over the whole length.
    QLinearGradient along(box.left(), 0, box.right(), 0);
    along.setColorAt(0.0, base);
    along.setColorAt(whiteUntil, base);
    along.setColorAt(1.0, tip);
    painter.setBrush(along);
    // Pen widths are in units of the flower's radius: 0.03 at a radius of 30 pixels is about 0.9
    // pixels.
    painter.setPen(QPen(edge, 0.03));
    painter.drawPath(petal);
    // A fold along the middle: lighter line, and the lower half a shade darker.
    QPainterPath lowerHalf;
    // A rectangle from the midline down to the box's bottom edge. Intersecting it with the petal
    // leaves the half at positive y, which is then tinted with translucent brown.
    lowerHalf.moveTo(box.left(), 0);
    lowerHalf.lineTo(box.right(), 0);
    lowerHalf.lineTo(box.right(), box.bottom());
    lowerHalf.lineTo(box.left(), box.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 60, 0, 28));
    painter.drawPath(petal.intersected(lowerHalf));
    painter.setPen(QPen(QColor(255, 255, 240, 110), 0.025, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(box.left() + box.width() * 0.15, 0),
                     QPointF(box.right() - box.width() * 0.12, 0));
    painter.restore();
}

// A disc of seeds or stamens in a sunflower spiral.
void PaintSeedDisc(QPainter& painter, qreal radius, QColor light, QColor mid, QColor dark,
                   QColor seed, int seeds)
{
    // The gradient centre is offset up and to the left, with a radius of 1.4 times the disc, so
    // the light falls from the upper left.
    QRadialGradient disc(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    disc.setColorAt(0.0, light);
    disc.setColorAt(0.5, mid);
    disc.setColorAt(1.0, dark);
    painter.setPen(QPen(dark.darker(140), 0.025));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(seed);
    constexpr qreal kGoldenAngle = 137.50776;
    // Seed i sits at 0.9 r · sqrt(i / seeds), turned i golden angles from the first. The square
    // root keeps the seeds evenly dense, and the last seed lands at 0.9 r. Dots grow outward from
    // 0.6 to 1.0 times 0.055 r: with r 0.2 and 14 seeds, the last is 0.2 · 0.055 · 0.96 ≈ 0.0106.
    for (int i = 1; i <= seeds; ++i) {
        const qreal r = radius * 0.9 * std::sqrt(i / static_cast<qreal>(seeds));
        const qreal dot = radius * 0.055 * (0.6 + 0.4 * r / radius);
        painter.drawEllipse(Polar(r, i * kGoldenAngle), dot, dot);
    }
    // A translucent white highlight on the upper left of the disc.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPointF(-radius * 0.35, -radius * 0.4), radius * 0.25, radius * 0.16);
}

void BeginPose(QPainter& painter, const FlowerPose& pose)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // setTransform replaces the painter's transform, so everything drawn afterwards is in the
    // flower's unit coordinates.
    painter.setTransform(PoseTransform(pose));
}

} // namespace

QPainterPath StarFlowerOutline()
{
    QPainterPath star;
    for (int i = 0; i < kStarPetals; ++i) {
        // The first tip is at the top.
        const qreal tip = -90.0 + 72.0 * i;
        if (i == 0) {
            // Each petal curves from its left valley at tip - 36 to the tip and on to tip + 36,
            // which is the next petal's left valley. The last petal ends at 234 degrees, the same
            // as -126, where the path began.
            star.moveTo(Polar(kStarValley, tip - 36));
        }
        star.cubicTo(Polar(0.7, tip - 34), Polar(0.92, tip - 14), Polar(1.0, tip));
        star.cubicTo(Polar(0.92, tip + 14), Polar(0.7, tip + 34), Polar(kStarValley, tip + 36));
    }
    star.closeSubpath();
    return star;
}

void PaintStarFlower(QImage& canvas, const FlowerPose& pose)
{
    const QPainterPath outline = StarFlowerOutline();
    // The outline is mapped by the pose because PaintShadow works in canvas coordinates; the
    // offset is in pixels and is not scaled by the pose.
    PaintShadow(canvas, PoseTransform(pose).map(outline), QPointF(2.0, 2.5), 1,
                QColor(0, 0, 0, 230));
    // This painter is opened only after PaintShadow has finished with its own painter on the
    // canvas.
    QPainter painter(&canvas);
    BeginPose(painter, pose);
    QRadialGradient body(QPointF(0, 0), 1.0);
    body.setColorAt(0.0, QColor(255, 252, 214));
    body.setColorAt(0.3, QColor(255, 236, 80));
    body.setColorAt(0.75, QColor(250, 204, 10));
    body.setColorAt(1.0, QColor(232, 150, 0));
    painter.setPen(QPen(QColor(150, 96, 0), 0.035));
    painter.setBrush(body);
    painter.drawPath(outline);
    // Each petal is folded along its middle: one half a shade darker, a light crease.
    for (int i = 0; i < kStarPetals; ++i) {
        const qreal tip = -90.0 + 72.0 * i;
        // A wedge from the centre to the tip and back along the tip's clockwise edge to the
        // valley. It reuses the outline's own curve, so it shades exactly one half of the petal.
        QPainterPath shade;
        shade.moveTo(0, 0);
        shade.lineTo(Polar(0.98, tip));
        shade.cubicTo(Polar(0.92, tip + 14), Polar(0.7, tip + 34), Polar(kStarValley, tip + 36));
        shade.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(190, 110, 0, 55));
        painter.drawPath(shade);
        painter.setPen(QPen(QColor(210, 130, 0, 170), 0.03, Qt::SolidLine, Qt::RoundCap));
        // A darker vein runs along the petal's middle, with a light crease 3 to 4 degrees to its
        // other side.
        painter.drawLine(Polar(0.22, tip), Polar(0.9, tip));
        painter.setPen(QPen(QColor(255, 255, 230, 150), 0.025, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Polar(0.3, tip - 4), Polar(0.75, tip - 3));
    }
    PaintSeedDisc(painter, 0.2, QColor(255, 200, 90), QColor(236, 120, 20), QColor(170, 70, 10),
                  QColor(110, 40, 0, 200), 14);
}

QPainterPath GoldenFlowerOutline()
{
    // simplified merges the overlapping petals into one outline, used for the shadow.
    return RingOfPetals(Petal(0.2, 1.0, 0.2), kGoldenPetals, 0).simplified();
}

void PaintGoldenFlower(QImage& canvas, const FlowerPose& pose)
{
    PaintShadow(canvas, PoseTransform(pose).map(GoldenFlowerOutline()), QPointF(2.0, 3.0), 3,
                QColor(70, 30, 0, 150));
    QPainter painter(&canvas);
    BeginPose(painter, pose);
    const QPainterPath outer = Petal(0.2, 1.0, 0.2);
    // Fourteen outer petals about 25.7 degrees apart.
    for (int i = 0; i < kGoldenPetals; ++i) {
        PaintPetal(painter, outer, 360.0 * i / kGoldenPetals, QColor(214, 84, 0),
                   QColor(255, 166, 44), QColor(150, 60, 0, 200));
    }
    const QPainterPath inner = Petal(0.2, 0.74, 0.17);
    // A shorter, narrower inner ring, offset by half a step so its petals sit between the outer
    // ones, and drawn on top of them.
    for (int i = 0; i < kGoldenPetals; ++i) {
        PaintPetal(painter, inner, 360.0 * (i + 0.5) / kGoldenPetals, QColor(240, 120, 10),
                   QColor(255, 196, 90), QColor(170, 80, 0, 170));
    }
    // The disc's radius of 0.36 covers the petals' inner ends at 0.2.
    PaintSeedDisc(painter, 0.36, QColor(255, 250, 170), QColor(255, 212, 30), QColor(226, 150, 0),
                  QColor(176, 110, 0, 170), 55);
}

QPainterPath WhiteFlowerOutline()
{
    // The first petal points up, matching PaintWhiteFlower's outer ring.
    return RingOfPetals(Petal(0.12, 1.0, 0.34), kWhitePetals, -90).simplified();
}

void PaintWhiteFlower(QImage& canvas, const FlowerPose& pose)
{
    PaintShadow(canvas, PoseTransform(pose).map(WhiteFlowerOutline()), QPointF(2.0, 2.5), 3,
                QColor(40, 20, 60, 140));
    QPainter painter(&canvas);
    BeginPose(painter, pose);
    const QPainterPath outer = Petal(0.12, 1.0, 0.34);
    for (int i = 0; i < kWhitePetals; ++i) {
        // Each petal stays white for the first 62% of its box, from 0.12 to about 0.67, then turns
        // lilac toward the tip.
        PaintPetal(painter, outer, -90 + 360.0 * i / kWhitePetals, QColor(255, 255, 255),
                   QColor(190, 140, 230), QColor(150, 130, 176, 190), kLilacTips);
    }
    const QPainterPath inner = Petal(0.1, 0.68, 0.26);
    for (int i = 0; i < kWhitePetals; ++i) {
        PaintPetal(painter, inner, -90 + 360.0 * (i + 0.5) / kWhitePetals, QColor(255, 255, 255),
                   QColor(214, 186, 242), QColor(160, 140, 186, 160), kLilacTips);
    }
    PaintSeedDisc(painter, 0.24, QColor(255, 252, 190), QColor(255, 220, 40), QColor(230, 160, 0),
                  QColor(200, 120, 0, 170), 22);
}

void PaintPinkFlower(QImage& canvas, const FlowerPose& pose)
{
    // Each of the five circles of radius 0.5 is centred 0.5 out, so it touches the centre and
    // reaches radius 1.
    QPainterPath petals;
    petals.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i) {
        petals.addEllipse(Polar(0.5, -90 + 72.0 * i), 0.5, 0.5);
    }
    PaintShadow(canvas, PoseTransform(pose).map(petals), QPointF(1.5, 2.0), 2,
                QColor(80, 20, 50, 130));
    QPainter painter(&canvas);
    BeginPose(painter, pose);
    for (int i = 0; i < 5; ++i) {
        const QPointF middle = Polar(0.5, -90 + 72.0 * i);
        // The gradient centre lies 0.4 of the way out to the petal's middle, so each petal is
        // palest toward the flower's centre.
        QRadialGradient petal(middle * 0.4, 0.75);
        petal.setColorAt(0.0, QColor(255, 226, 238));
        petal.setColorAt(0.6, QColor(246, 150, 192));
        petal.setColorAt(1.0, QColor(214, 84, 140));
        painter.setPen(QPen(QColor(180, 60, 110, 180), 0.04));
        painter.setBrush(petal);
        painter.drawEllipse(middle, 0.5, 0.5);
    }
    PaintSeedDisc(painter, 0.26, QColor(255, 250, 190), QColor(255, 214, 40), QColor(220, 150, 0),
                  QColor(190, 110, 0, 160), 8);
}

} // namespace artwork::tree
