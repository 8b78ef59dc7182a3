// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The two glass boxes in perspective: glossy black tops, translucent blue glass faces with a
// diagonal sheen and grey edge lines. The list and the biography lie over their front faces.
#include "tools/artwork/places.h"
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace artwork::tree {
namespace {

// The boxes are drawn for the controls over them: the list lies within the left box's
// glass and the biography box on the right box's front face. Should either move in the
// window's layout, the boxes must be drawn anew.
constexpr bool Within(const QRect& inner, const QRectF& outer)
{
    // inner.x() + inner.width() is one past the inner's last column, so an inner rectangle whose
    // right or bottom edge coincides with the outer's still counts as within. Being constexpr, the
    // asserts below run at compile time.
    return inner.x() >= outer.left() && inner.y() >= outer.top() &&
           inner.x() + inner.width() <= outer.left() + outer.width() &&
           inner.y() + inner.height() <= outer.top() + outer.height();
}
static_assert(Within(PixelRect(qelvaran::Form1List1.Rectangle), kLeftBoxGlass),
              "the list no longer lies on the left box's glass");
static_assert(Within(PixelRect(qelvaran::Form1Text1.Rectangle), kRightBoxFrontFace),
              "the biography box no longer lies on the right box's front face");

// kEdgeGrey outlines every face; kEdgeLight marks the inner glass border and the lids' front
// edges.
const QColor kEdgeGrey(150, 156, 166);
const QColor kEdgeLight(205, 212, 222);

// A diagonal band of white light across a glass face.
struct Sheen {
    // Centre in canvas coordinates, width of the band across its direction in pixels, and the peak
    // alpha of its white.
    QPointF centre;
    qreal width;
    int alpha;
};

QPolygonF FromRect(const QRectF& rect)
{
    return QPolygonF(rect);
}

// The six faces merged with WindingFill and simplified() form a single outline, so the shadow is
// cast once rather than darkened where faces overlap. The same shadow settings apply to both
// boxes.
void PaintBoxShadows(QImage& canvas)
{
    QPainterPath boxes;
    boxes.addPolygon(LeftBoxTopFace());
    boxes.addPolygon(LeftBoxSideFace());
    boxes.addRect(kLeftBoxFrontFace);
    boxes.addPolygon(RightBoxTopFace());
    boxes.addPolygon(RightBoxSideFace());
    boxes.addRect(kRightBoxFrontFace);
    boxes.setFillRule(Qt::WindingFill);
    PaintShadow(canvas, boxes.simplified(), QPointF(5, 6), 6, QColor(20, 16, 40, 110));
}

// What lies behind the glass, softly blurred as through thick glass.
void PaintFrosting(QImage& canvas, const QPolygonF& face)
{
    // The face's bounding box grown by 6 px on each side, then cut to the canvas so that the copy
    // never reaches past its edges.
    const QRect whole(QPoint(0, 0), canvas.deviceIndependentSize().toSize());
    const QRect area = face.boundingRect().toAlignedRect().adjusted(-6, -6, 6, 6) & whole;
    QImage behind = CopyArea(canvas, area);
    Blur(behind, 3);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addPolygon(face);
    painter.setClipPath(clip);
    painter.drawImage(area.topLeft(), behind);
}

// save and restore keep the translate and rotate from reaching later sheens or the caller's
// drawing. The 1000 px tall band is trimmed by the caller's clip. Example: width 30 holds full
// alpha over the middle 3 px and fades over 13.5 px on each side.
void PaintSheen(QPainter& painter, const Sheen& sheen, qreal angle)
{
    painter.save();
    painter.translate(sheen.centre);
    painter.rotate(angle);
    QLinearGradient across(-sheen.width / 2, 0, sheen.width / 2, 0);
    across.setColorAt(0.0, QColor(255, 255, 255, 0));
    across.setColorAt(0.45, QColor(255, 255, 255, sheen.alpha));
    across.setColorAt(0.55, QColor(255, 255, 255, sheen.alpha));
    across.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(-sheen.width / 2, -500, sheen.width, 1000), across);
    painter.restore();
}

void PaintGlassFace(QImage& canvas, const QPolygonF& face, QColor tint,
                    std::initializer_list<Sheen> sheens, qreal sheenAngle)
{
    // Must come first: the frosting copies what is on the canvas now, before the tint below covers
    // it.
    PaintFrosting(canvas, face);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addPolygon(face);
    painter.setClipPath(clip);
    const QRectF box = face.boundingRect();
    QLinearGradient depth(box.topLeft(), box.bottomRight());
    depth.setColorAt(0.0, tint.lighter(135));
    depth.setColorAt(1.0, tint.darker(125));
    painter.fillRect(box, depth);
    // A white highlight fading over the top 40 px of the face.
    QLinearGradient top(0, box.top(), 0, box.top() + 40);
    top.setColorAt(0.0, QColor(255, 255, 255, 70));
    top.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(box, top);
    for (const Sheen& sheen : sheens) {
        PaintSheen(painter, sheen, sheenAngle);
    }
}

// The rim of a front face around its glass: a denser blue with grey lines on both edges.
void PaintFrontRim(QImage& canvas, const QRectF& face, const QRectF& glass)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rim;
    rim.addRect(face);
    rim.addRect(glass);
    // OddEvenFill leaves the glass rectangle unfilled, so only the frame between face and glass
    // takes the blue.
    rim.setFillRule(Qt::OddEvenFill);
    QLinearGradient metal(face.topLeft(), face.bottomLeft());
    metal.setColorAt(0.0, QColor(96, 126, 170, 220));
    metal.setColorAt(1.0, QColor(36, 58, 100, 235));
    painter.fillPath(rim, metal);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 44, 56, 200), 1.0));
    // The dark line sits half a pixel outside the glass edge and the light one half a pixel inside
    // it.
    painter.drawRect(glass.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(kEdgeLight, 1.0));
    painter.drawRect(glass.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintEdges(QImage& canvas, const QPolygonF& face, QColor color, qreal width)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(face);
}

// A glossy black lid: lighter toward the back, a broad reflection and a fine highlight
// along its front edge.
void PaintBlackTop(QImage& canvas, const QPolygonF& face, const QLineF& frontEdge)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addPolygon(face);
    painter.setClipPath(clip);
    const QRectF box = face.boundingRect();
    QLinearGradient body(0, box.top(), 0, box.bottom());
    body.setColorAt(0.0, QColor(70, 72, 80));
    body.setColorAt(0.35, QColor(26, 27, 32));
    body.setColorAt(1.0, QColor(6, 6, 8));
    painter.fillRect(box, body);
    // The stops at 0.45 and 0.46 turn the reflection off almost at once, giving it a hard lower
    // edge.
    QLinearGradient gloss(box.topLeft(), QPointF(box.left() + box.width() * 0.25, box.bottom()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 18));
    gloss.setColorAt(0.46, QColor(255, 255, 255, 0));
    painter.fillRect(box, gloss);
    // A narrow sheen 18% of the lid's width right of its centre, 18 px wide, at alpha 34 and 52°.
    PaintSheen(painter, {box.center() + QPointF(box.width() * 0.18, 0), 18, 34}, 52);
    // The clip is lifted so the highlight along the front edge is not cut in half by the face's
    // boundary.
    painter.setClipping(false);
    painter.setPen(QPen(kEdgeLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(frontEdge);
}

void PaintLeftBox(QImage& canvas)
{
    const QPolygonF front = FromRect(kLeftBoxFrontFace);
    const QPolygonF side = LeftBoxSideFace();
    // Side face, front face, rim and lid are painted in that order, each over the last, and the
    // edges after them all so the grey lines lie above every fill. The front's frosting copies the
    // canvas after the side face is painted.
    PaintGlassFace(canvas, side, QColor(34, 78, 160, 190),
                   {{{30, 380}, 14, 70}, {{44, 420}, 5, 60}}, 35);
    PaintGlassFace(canvas, front, QColor(58, 122, 214, 160),
                   {{{110, 380}, 30, 90}, {{140, 380}, 8, 80}, {{215, 470}, 16, 60}}, 40);
    PaintFrontRim(canvas, kLeftBoxFrontFace, kLeftBoxGlass);
    // The highlight follows the lid's lower edge, from (241,340) to (63,340).
    PaintBlackTop(canvas, LeftBoxTopFace(), QLineF(63, 340, 241, 340));
    PaintEdges(canvas, side, kEdgeGrey, 1.2);
    PaintEdges(canvas, front, kEdgeGrey, 1.2);
    PaintEdges(canvas, LeftBoxTopFace(), kEdgeGrey, 1.2);
}

void PaintRightBox(QImage& canvas)
{
    const QPolygonF front = FromRect(kRightBoxFrontFace);
    const QPolygonF side = RightBoxSideFace();
    PaintGlassFace(canvas, side, QColor(34, 78, 160, 190),
                   {{{705, 420}, 16, 70}, {{722, 440}, 5, 60}}, 35);
    PaintGlassFace(canvas, front, QColor(58, 122, 214, 160),
                   {{{480, 400}, 34, 90}, {{515, 400}, 9, 80}, {{640, 500}, 18, 60}}, 40);
    PaintFrontRim(canvas, kRightBoxFrontFace, kRightBoxGlass);
    // Follows the right lid's lower edge, from (676,350) to (424,350).
    PaintBlackTop(canvas, RightBoxTopFace(), QLineF(424, 350, 676, 350));
    PaintEdges(canvas, side, kEdgeGrey, 1.2);
    PaintEdges(canvas, front, kEdgeGrey, 1.2);
    PaintEdges(canvas, RightBoxTopFace(), kEdgeGrey, 1.2);
}

} // namespace

QPolygonF LeftBoxTopFace()
{
    // Shares the edge from (9,300) to (63,340) with LeftBoxSideFace.
    return QPolygonF({{9, 276}, {241, 276}, {241, 340}, {63, 340}, {9, 300}});
}

QPolygonF LeftBoxSideFace()
{
    return QPolygonF({{9, 300}, {63, 340}, {63, 523}, {9, 483}});
}

QPolygonF RightBoxTopFace()
{
    // Shares the edge from (676,350) to (752,295) with RightBoxSideFace.
    return QPolygonF({{424, 286}, {752, 286}, {752, 295}, {676, 350}, {424, 350}});
}

QPolygonF RightBoxSideFace()
{
    return QPolygonF({{676, 350}, {752, 295}, {752, 480}, {676, 534}});
}

void PaintGlassBoxes(QImage& canvas)
{
    // The shadows come first so that both boxes are painted over them.
    PaintBoxShadows(canvas);
    PaintLeftBox(canvas);
    PaintRightBox(canvas);
}

} // namespace artwork::tree
