// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The 25 named flowers. Each one lies centred in the rectangle of its prophet's marker, and
// the flower with its lettering stays inside the ellipse inscribed in that rectangle, clear of
// the red ring the marker draws there.
#include "content/prophet_catalogue.h"
#include "tools/artwork/places.h"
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
    qelvaran::MarkerId markerId;
    FlowerKind kind;
    const char* name;
    qreal turnDegrees;
};

// The flowers under the markers Image7 to Image30, painted in this order; Muhammad's
// marker, Image31, holds the emblem, painted apart.
const NamedFlower kNamedFlowers[] = {
    {qelvaran::MarkerId::Image7, FlowerKind::WhiteRoot, "آدم", 0},
    {qelvaran::MarkerId::Image8, FlowerKind::Star, "إدريس", 8},
    {qelvaran::MarkerId::Image9, FlowerKind::Golden, "نوح", 5},
    {qelvaran::MarkerId::Image10, FlowerKind::Star, "لوط", -6},
    {qelvaran::MarkerId::Image11, FlowerKind::Star, "أيوب", 12},
    {qelvaran::MarkerId::Image12, FlowerKind::Star, "ذو الكفل", -10},
    {qelvaran::MarkerId::Image13, FlowerKind::Star, "يونس", 4},
    {qelvaran::MarkerId::Image14, FlowerKind::Star, "داود", -4},
    {qelvaran::MarkerId::Image15, FlowerKind::Star, "سليمان", 10},
    {qelvaran::MarkerId::Image16, FlowerKind::Star, "هارون", -8},
    {qelvaran::MarkerId::Image17, FlowerKind::Golden, "إبراهيم", 0},
    {qelvaran::MarkerId::Image18, FlowerKind::Star, "إسماعيل", 6},
    {qelvaran::MarkerId::Image19, FlowerKind::Star, "إسحاق", -5},
    {qelvaran::MarkerId::Image20, FlowerKind::Star, "يعقوب", 9},
    {qelvaran::MarkerId::Image21, FlowerKind::Star, "هود", -12},
    {qelvaran::MarkerId::Image22, FlowerKind::Star, "صالح", 3},
    {qelvaran::MarkerId::Image23, FlowerKind::Star, "شعيب", -7},
    {qelvaran::MarkerId::Image24, FlowerKind::Star, "زكريا", 7},
    {qelvaran::MarkerId::Image25, FlowerKind::Star, "يحيى", -3},
    {qelvaran::MarkerId::Image26, FlowerKind::Golden, "عيسى", 4},
    {qelvaran::MarkerId::Image27, FlowerKind::Star, "إلياس", 11},
    {qelvaran::MarkerId::Image28, FlowerKind::Star, "اليسع", -9},
    {qelvaran::MarkerId::Image29, FlowerKind::Golden, "موسى", -4},
    {qelvaran::MarkerId::Image30, FlowerKind::Star, "يوسف", 2},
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

// Where the flower lies: its marker's place on the tree.
QRectF MarkerRect(const NamedFlower& flower)
{
    return QRectF(Form1Place(flower.markerId));
}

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
    const QRectF marker = MarkerRect(flower);
    const qreal halfWidth = marker.width() / 2;
    const qreal halfHeight = marker.height() / 2;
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
    return {marker.center(), radius * stretch, radius, flower.turnDegrees};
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
    const QRectF marker = MarkerRect(flower);
    const qreal rx = marker.width() / 2 - kNameClearance;
    const qreal ry = marker.height() / 2 - kNameClearance;
    const qreal scale = FitInEllipse(text, rx, ry, 1.0);
    if (scale * pixelSize < kSmallestNamePixelSize) {
        std::fprintf(stderr, "tree picture: the name %s is lettered at %.1f pixels\n", flower.name,
                     scale * pixelSize);
    }
    QTransform place;
    place.translate(marker.center().x(), marker.center().y());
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
