// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The application icon: a leafy green tree with a brown trunk on a transparent ground.
//
// The drawing is laid out on a 48-unit grid and painted at each size directly, not scaled
// down from the largest: the outline keeps about one device pixel, the trunk snaps to
// whole pixels, the smaller sizes leave out the finer leaf detail that would only blur,
// and the smallest draws the crown as fewer, larger lobes.
#include "tools/artwork/painting.h"
#include "tools/artwork/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <span>

namespace artwork {

namespace {

constexpr qreal kGrid = 48;

struct Cluster {
    QPointF centre;
    qreal radius;
};

// The leaf clusters of the crown, back to front.
constexpr std::array<Cluster, 7> kCrown = {{
    {{14.5, 23}, 9},
    {{33.5, 23}, 9},
    {{18, 13}, 8},
    {{30.5, 12}, 8},
    {{24, 10}, 7.5},
    {{24, 19.5}, 10.5},
    {{24, 27}, 7.5},
}};

// The crown at 16 pixels: lobes of at least two and a half pixels, so that their shading
// still tells them apart.
constexpr std::array<Cluster, 6> kSmallCrown = {{
    {{14.7, 21.6}, 8.4},
    {{33.3, 21.6}, 8.4},
    {{18, 27}, 7.8},
    {{30, 27}, 7.8},
    {{24, 12.6}, 10.2},
    {{24, 22.5}, 10.5},
}};

// Light leaves on the clusters' sunny sides, in grid units, with their tilt in degrees.
struct Glint {
    QPointF centre;
    qreal angle;
};
constexpr std::array<Glint, 9> kLeafGlints = {{
    {{11, 19}, -35},
    {{15, 10}, -30},
    {{22, 6}, -20},
    {{28, 8}, -25},
    {{19, 16}, -40},
    {{31, 17}, -30},
    {{35, 21}, -35},
    {{14, 25}, -45},
    {{25, 24}, -30},
}};

struct Detail {
    std::span<const Cluster> crown;
    qreal outline;      // outline width in device pixels
    bool clusterShades; // a shaded rim inside each cluster
    int glints;         // how many of the light leaves to draw
    bool fork;          // the trunk's fork showing under the crown
};

Detail DetailFor(int size)
{
    if (size <= 16)
        return {kSmallCrown, 1.0, true, 0, false};
    if (size <= 24)
        return {kCrown, 1.0, true, 4, false};
    if (size <= 32)
        return {kCrown, 1.1, true, 7, true};
    if (size <= 48)
        return {kCrown, 1.3, true, 9, true};
    // The theme's large sizes: the outline grows more slowly than the tree, as a pen line
    // drawn on a larger sheet would.
    return {kCrown, 1.3 * std::sqrt(size / 48.0), true, 9, true};
}

QPainterPath CrownPath(std::span<const Cluster> clusters)
{
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    for (const Cluster& cluster : clusters)
        crown.addEllipse(cluster.centre, cluster.radius, cluster.radius);
    return crown.simplified();
}

// The trunk rises from a flared foot into the crown; x positions snap to the pixel grid
// at the given scale so its edges stay sharp at the small sizes.
QPainterPath TrunkPath(qreal scale)
{
    const auto snap = [scale](qreal x) { return std::round(x * scale) / scale; };
    const qreal left = snap(21.5);
    const qreal right = snap(26.5);
    QPainterPath trunk;
    trunk.moveTo(left + 0.8, 24);
    trunk.lineTo(right - 0.8, 24);
    trunk.cubicTo(right - 0.5, 34, right, 40, snap(31), 46);
    trunk.lineTo(snap(17), 46);
    trunk.cubicTo(left, 40, left + 0.5, 34, left + 0.8, 24);
    trunk.closeSubpath();
    return trunk;
}

void DrawTrunk(QPainter& painter, qreal scale, const Detail& detail)
{
    const QPainterPath trunk = TrunkPath(scale);
    QLinearGradient bark(QPointF(20, 0), QPointF(28, 0));
    bark.setColorAt(0, QColor(150, 98, 50));
    bark.setColorAt(0.45, QColor(122, 76, 36));
    bark.setColorAt(1, QColor(74, 42, 18));
    painter.fillPath(trunk, bark);
    painter.strokePath(trunk, QPen(QColor(52, 30, 12), detail.outline / scale));
}

// Two boughs leaving the top of the trunk, seen through a gap low in the foliage.
void DrawFork(QPainter& painter)
{
    QPainterPath boughs;
    boughs.moveTo(22.2, 34);
    boughs.cubicTo(22, 31, 20, 29.5, 17.5, 28);
    boughs.lineTo(18.6, 27.2);
    boughs.cubicTo(21, 28.5, 23, 29.5, 24, 30.5);
    boughs.cubicTo(25, 29.2, 27, 27.8, 29.6, 26.8);
    boughs.lineTo(30.4, 27.8);
    boughs.cubicTo(28, 29, 26, 31, 25.8, 34);
    boughs.closeSubpath();
    QLinearGradient bark(QPointF(18, 0), QPointF(30, 0));
    bark.setColorAt(0, QColor(140, 92, 46));
    bark.setColorAt(1, QColor(84, 50, 22));
    painter.fillPath(boughs, bark);
}

void DrawCrown(QPainter& painter, qreal scale, const Detail& detail)
{
    const QPainterPath crown = CrownPath(detail.crown);
    painter.strokePath(crown, QPen(QColor(18, 62, 20), 2 * detail.outline / scale));

    QRadialGradient foliage(QPointF(18, 8), 34);
    foliage.setColorAt(0, QColor(150, 220, 80));
    foliage.setColorAt(0.5, QColor(72, 165, 50));
    foliage.setColorAt(1, QColor(26, 98, 34));
    painter.fillPath(crown, foliage);

    if (detail.clusterShades) {
        painter.save();
        painter.setClipPath(crown);
        for (const Cluster& cluster : detail.crown) {
            QRadialGradient ball(cluster.centre - QPointF(cluster.radius, cluster.radius) * 0.35,
                                 cluster.radius * 1.35);
            ball.setColorAt(0, QColor(170, 235, 100, 120));
            ball.setColorAt(0.55, QColor(90, 180, 60, 0));
            ball.setColorAt(0.8, QColor(20, 80, 25, 40));
            ball.setColorAt(1, QColor(15, 60, 20, 150));
            QPainterPath disc;
            disc.addEllipse(cluster.centre, cluster.radius, cluster.radius);
            painter.fillPath(disc, ball);
        }
        painter.restore();
    }

    for (int i = 0; i < detail.glints; ++i) {
        QPainterPath leaf;
        leaf.addEllipse(QPointF(), 1.9, 0.9);
        QTransform place;
        place.translate(kLeafGlints[i].centre.x(), kLeafGlints[i].centre.y());
        place.rotate(kLeafGlints[i].angle);
        painter.fillPath(place.map(leaf), QColor(200, 245, 130, 130));
    }

    // Even the smallest size keeps one light patch, so the crown reads as round.
    QRadialGradient light(QPointF(19, 11), 8);
    light.setColorAt(0, QColor(220, 255, 160, 150));
    light.setColorAt(1, QColor(220, 255, 160, 0));
    painter.fillPath(crown, light);

    painter.strokePath(crown, QPen(QColor(20, 70, 22), detail.outline / scale));
    if (detail.fork)
        DrawFork(painter);
}

} // namespace

QImage DrawAppIcon(int size)
{
    QImage image = BlankPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / kGrid;
    painter.scale(scale, scale);
    const Detail detail = DetailFor(size);
    DrawTrunk(painter, scale, detail);
    DrawCrown(painter, scale, detail);
    return image;
}

} // namespace artwork
