// The 25 named flowers. Each one lies centred in the rectangle of its prophet's marker, and
// the flower with its lettering stays inside the ellipse inscribed in that rectangle, clear of
// the red ring the marker draws there.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_flowers.h"
#include "tools/artwork/tree_parts.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdio>

namespace artwork::tree {
namespace {

enum class FlowerKind { Star, Golden, WhiteRoot };

struct NamedFlower {
    QRectF marker;
    FlowerKind kind;
    const char* name;
    qreal turnDegrees;
};

// The markers' rectangles in pixels. Muhammad's marker holds the emblem, painted apart.
const NamedFlower kNamedFlowers[] = {
    {{312, 464, 65, 61}, FlowerKind::WhiteRoot, "آدم", 0},
    {{320, 400, 56, 52}, FlowerKind::Star, "إدريس", 8},
    {{320, 336, 63, 62}, FlowerKind::Golden, "نوح", 5},
    {{216, 272, 55, 57}, FlowerKind::Star, "لوط", -6},
    {{64, 232, 50, 48}, FlowerKind::Star, "أيوب", 12},
    {{24, 200, 58, 47}, FlowerKind::Star, "ذو الكفل", -10},
    {{8, 96, 56, 55}, FlowerKind::Star, "يونس", 4},
    {{88, 88, 48, 41}, FlowerKind::Star, "داود", -4},
    {{112, 56, 65, 41}, FlowerKind::Star, "سليمان", 10},
    {{208, 56, 57, 49}, FlowerKind::Star, "هارون", -8},
    {{312, 200, 67, 55}, FlowerKind::Golden, "إبراهيم", 0},
    {{344, 144, 70, 49}, FlowerKind::Star, "إسماعيل", 6},
    {{288, 160, 60, 37}, FlowerKind::Star, "إسحاق", -5},
    {{304, 128, 55, 40}, FlowerKind::Star, "يعقوب", 9},
    {{400, 256, 48, 47}, FlowerKind::Star, "هود", -12},
    {{520, 256, 55, 37}, FlowerKind::Star, "صالح", 3},
    {{600, 168, 60, 42}, FlowerKind::Star, "شعيب", -7},
    {{16, 32, 57, 48}, FlowerKind::Star, "زكريا", 7},
    {{48, 0, 59, 41}, FlowerKind::Star, "يحيى", -3},
    {{128, 8, 69, 43}, FlowerKind::Golden, "عيسى", 4},
    {{208, 0, 55, 41}, FlowerKind::Star, "إلياس", 11},
    {{256, 0, 69, 43}, FlowerKind::Star, "اليسع", -9},
    {{336, 16, 63, 53}, FlowerKind::Golden, "موسى", -4},
    {{312, 80, 59, 55}, FlowerKind::Star, "يوسف", 2},
};

// Room left between the marker's ellipse and what is painted inside it: the ring's width
// and a little air. A soft shadow may reach a little closer, under the ring's inner edge.
constexpr qreal kRingClearance = 6.0;
constexpr qreal kShadowClearance = 4.0;
constexpr qreal kNameClearance = 7.0;
// A flower may be drawn a little wider than tall, as if tilted toward the viewer.
constexpr qreal kMostStretch = 1.3;
constexpr qreal kStarNamePixelSize = 15.0;
constexpr qreal kGoldenNamePixelSize = 18.0;
constexpr qreal kSmallestNamePixelSize = 10.0;
const QColor kPurpleInk(84, 18, 112);
const QColor kBrownInk(74, 24, 4);
const QColor kNameGlow(255, 252, 236, 235);

QPainterPath Outline(FlowerKind kind)
{
    switch (kind) {
    case FlowerKind::Star:
        return StarFlowerOutline();
    case FlowerKind::Golden:
        return GoldenFlowerOutline();
    case FlowerKind::WhiteRoot:
        return WhiteFlowerOutline();
    }
    return {};
}

qreal LargestRadius(FlowerKind kind)
{
    return kind == FlowerKind::Star ? 27.0 : 34.0;
}

QPointF ShadowOffset(FlowerKind kind)
{
    return kind == FlowerKind::Star ? QPointF(2.0, 2.5) : QPointF(2.0, 3.0);
}

// The largest pose whose flower keeps clear of the ring and whose shadow does not reach
// under the ring.
FlowerPose FitFlower(const NamedFlower& flower)
{
    const qreal halfWidth = flower.marker.width() / 2;
    const qreal halfHeight = flower.marker.height() / 2;
    const qreal stretch = std::clamp((halfWidth - kRingClearance) / (halfHeight - kRingClearance),
                                     1.0 / kMostStretch, kMostStretch);
    QTransform shape;
    shape.scale(stretch, 1.0);
    shape.rotate(flower.turnDegrees);
    const QPainterPath outline = shape.map(Outline(flower.kind));
    const qreal body = FitInEllipse(outline, halfWidth - kRingClearance,
                                    halfHeight - kRingClearance, LargestRadius(flower.kind));
    qreal radius = body;
    // The shadow's reach in flower units depends on the size: settle it in a few rounds.
    for (int round = 0; round < 4; ++round) {
        const QPainterPath shadow = outline.translated(ShadowOffset(flower.kind) / radius);
        radius = std::min(body, FitInEllipse(shadow, halfWidth - kShadowClearance,
                                             halfHeight - kShadowClearance, body));
    }
    return {flower.marker.center(), radius * stretch, radius, flower.turnDegrees};
}

void PaintFlower(QImage& canvas, FlowerKind kind, const FlowerPose& pose)
{
    switch (kind) {
    case FlowerKind::Star:
        PaintStarFlower(canvas, pose);
        break;
    case FlowerKind::Golden:
        PaintGoldenFlower(canvas, pose);
        break;
    case FlowerKind::WhiteRoot:
        PaintWhiteFlower(canvas, pose);
        break;
    }
}

// The name across the middle of the flower, as large as the ellipse lets it be.
void PaintName(QImage& canvas, const NamedFlower& flower)
{
    const QString name = QString::fromUtf8(flower.name);
    const qreal pixelSize =
        flower.kind == FlowerKind::Star ? kStarNamePixelSize : kGoldenNamePixelSize;
    const QPainterPath text = CentredTextPath(name, CalligraphyFont(pixelSize, true));
    const qreal rx = flower.marker.width() / 2 - kNameClearance;
    const qreal ry = flower.marker.height() / 2 - kNameClearance;
    const qreal scale = FitInEllipse(text, rx, ry, 1.0);
    if (scale * pixelSize < kSmallestNamePixelSize) {
        std::fprintf(stderr, "tree picture: the name %s is lettered at %.1f pixels\n", flower.name,
                     scale * pixelSize);
    }
    QTransform place;
    place.translate(flower.marker.center().x(), flower.marker.center().y());
    place.scale(scale, scale);
    const QColor ink = flower.kind == FlowerKind::Star ? kPurpleInk : kBrownInk;
    PaintLettering(canvas, place.map(text), ink, kNameGlow, 2.6);
}

} // namespace

void PaintNamedFlowers(QImage& canvas)
{
    for (const NamedFlower& flower : kNamedFlowers) {
        PaintFlower(canvas, flower.kind, FitFlower(flower));
        PaintName(canvas, flower);
    }
}

} // namespace artwork::tree
