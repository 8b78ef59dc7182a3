// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Picture buttons of the main window, the placeholder lid and the Enter picture.
//
// The main window's pictures sit on the glass boxes of the tree picture: the enlarge and
// shrink fins and the lid on the right box's top face, the information oval on the left
// box's top face, the exit tile on the right box's side face, whose edges rise to the
// right. Everything outside a shape stays fully transparent.
#include "tools/artwork/painting.h"
#include "tools/artwork/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <initializer_list>

namespace artwork {

namespace {

QString ButtonFace()
{
    return QStringLiteral("Noto Naskh Arabic");
}

// How steeply the right box's receding edges rise: pixels up per pixel to the right.
constexpr qreal kDepthSlope = 55.0 / 74.0;

// A polygon through the given corners, closed.
QPainterPath Polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

// Light on the upper left, shade on the lower right, inside the shape only: the raised
// look of a pressed-out plate.
void DrawInnerBevel(QPainter& painter, const QPainterPath& shape, qreal width, const QColor& light,
                    const QColor& shade)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shade, width));
    painter.drawPath(shape.translated(-width / 2, -width / 2));
    painter.setPen(QPen(light, width));
    painter.drawPath(shape.translated(width / 2, width / 2));
    painter.restore();
}

// A glossy reflection over the upper part of a shape: white fading downwards.
void DrawGloss(QPainter& painter, const QPainterPath& shape, const QRectF& reflection,
               qreal strength)
{
    QLinearGradient gloss(reflection.topLeft(), reflection.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, qRound(230 * strength)));
    gloss.setColorAt(1, QColor(255, 255, 255, qRound(25 * strength)));
    QPainterPath area;
    area.addEllipse(reflection);
    painter.fillPath(shape.intersected(area), gloss);
}

// Black lettering with a faint light halo that lifts it off the plate.
void DrawDarkLettering(QPainter& painter, const QPainterPath& text)
{
    DrawSoftShape(painter, text, QPointF(0.6, 0.8), 1, QColor(255, 255, 255, 120));
    painter.fillPath(text, QColor(8, 10, 20));
}

// The fin of the enlarge picture, pointing right, filling box: a saw-toothed back edge
// on the left, a swept top edge and a rounded point at the right.
QPainterPath RightFin(const QRectF& box)
{
    const qreal l = box.left();
    const qreal r = box.right();
    const qreal t = box.top();
    const qreal b = box.bottom();
    const qreal h = box.height();
    const qreal tipY = t + h * 0.56;
    const qreal back = l + 9; // the roots of the teeth

    QPainterPath fin;
    fin.moveTo(back, t + 3);
    fin.cubicTo(l + 30, t - 1.5, r - 30, t + h * 0.12, r - 7, tipY - 6);
    fin.cubicTo(r + 0.5, tipY - 2, r + 0.5, tipY + 2.5, r - 7, tipY + 5.5);
    fin.cubicTo(r - 30, b - h * 0.08, l + 30, b + 0.5, back, b - 2);
    const int teeth = 4;
    const qreal step = (b - 2 - (t + 3)) / teeth;
    // Each tooth slopes out gently from below and falls back steeply to the next root,
    // like the teeth of a saw.
    for (int i = 0; i < teeth; ++i) {
        const qreal y0 = b - 2 - i * step;
        fin.lineTo(l, y0 - step * 0.78);
        fin.lineTo(back, y0 - step);
    }
    fin.closeSubpath();
    return fin;
}

QPainterPath LeftFin(const QRectF& box)
{
    const qreal axis = box.left() + box.right();
    const QRectF mirrored(axis - box.right(), box.top(), box.width(), box.height());
    return QTransform(-1, 0, 0, 1, axis, 0).map(RightFin(mirrored));
}

QImage DrawFinPicture(const QRect& place, const QPainterPath& fin, const QString& label,
                      qreal textCentreX, int scale)
{
    QImage image = BlankPicture(place.width(), place.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = fin.boundingRect();

    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, QColor(120, 185, 250));
    body.setColorAt(0.45, QColor(40, 110, 225));
    body.setColorAt(1, QColor(12, 44, 140));
    painter.fillPath(fin, body);

    QRadialGradient glow(QPointF(box.center().x(), box.bottom()), box.width() * 0.45);
    glow.setColorAt(0, QColor(90, 200, 255, 110));
    glow.setColorAt(1, QColor(90, 200, 255, 0));
    painter.fillPath(fin, glow);

    DrawGloss(painter, fin,
              QRectF(box.left() - box.width() * 0.1, box.top() - box.height() * 0.55,
                     box.width() * 1.2, box.height() * 1.0),
              0.75);
    DrawInnerBevel(painter, fin, 2.0, QColor(225, 240, 255, 150), QColor(5, 20, 70, 120));
    painter.strokePath(fin,
                       QPen(QColor(8, 24, 80), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const QFont font = LetteringFont(ButtonFace(), 22);
    const QPainterPath text =
        CentredOn(TextPath(label, font), QPointF(textCentreX, box.center().y() + 1));
    DrawDarkLettering(painter, text);
    return image;
}

// The lid: a slab tilted back, its far edge up and to the right, with its thickness
// showing along the near (bottom) edge and the right edge.
struct Slab {
    QPointF topLeft, topRight, bottomRight, bottomLeft;
    QPointF thickness;

    QPainterPath Face() const { return Polygon({topLeft, topRight, bottomRight, bottomLeft}); }
    QPainterPath NearSide() const
    {
        return Polygon({bottomLeft, bottomRight, bottomRight + thickness, bottomLeft + thickness});
    }
    QPainterPath RightSide() const
    {
        return Polygon({topRight, topRight + thickness, bottomRight + thickness, bottomRight});
    }
    QPainterPath Whole() const { return Face().united(NearSide()).united(RightSide()); }
};

// Fills the whole silhouette first, so that the seams between the slab's parts, painted
// next, stay fully opaque.
void FillSlab(QPainter& painter, const Slab& slab, const QColor& base)
{
    painter.fillPath(slab.Whole(), base);
}

constexpr Slab kLid{{95, 3}, {200, 3}, {105, 150}, {0, 150}, {6, 8}};

void DrawLidSides(QPainter& painter)
{
    FillSlab(painter, kLid, QColor(30, 31, 35));
    QLinearGradient near(kLid.bottomLeft, kLid.bottomRight + kLid.thickness);
    near.setColorAt(0, QColor(52, 54, 60));
    near.setColorAt(1, QColor(22, 23, 27));
    painter.fillPath(kLid.NearSide(), near);
    QLinearGradient right(kLid.topRight, kLid.bottomRight);
    right.setColorAt(0, QColor(40, 42, 48));
    right.setColorAt(1, QColor(16, 17, 20));
    painter.fillPath(kLid.RightSide(), right);
}

// Glossy dark grey, lighter towards the far corner, with a broad soft reflection across
// the slab, a thin sharp one beside it and a bright spot near the far edge.
void DrawLidFace(QPainter& painter)
{
    const QPainterPath face = kLid.Face();
    QLinearGradient body(QPointF(150, 3), QPointF(50, 150));
    body.setColorAt(0, QColor(104, 107, 114));
    body.setColorAt(0.5, QColor(62, 64, 70));
    body.setColorAt(1, QColor(34, 35, 39));
    painter.fillPath(face, body);

    QLinearGradient sheen(QPointF(60, 130), QPointF(150, 40));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.30, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 12));
    sheen.setColorAt(0.52, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.56, QColor(255, 255, 255, 55));
    sheen.setColorAt(0.60, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(face, sheen);

    QRadialGradient hotspot(QPointF(160, 14), 60);
    hotspot.setColorAt(0, QColor(255, 255, 255, 90));
    hotspot.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(face, hotspot);
}

// Light catches the face's far, left and near edges; a dark line closes the outline.
void DrawLidEdges(QPainter& painter)
{
    painter.setPen(QPen(QColor(220, 224, 232, 200), 1.2));
    painter.drawLine(kLid.topLeft + QPointF(1, 0.8), kLid.topRight + QPointF(-1.5, 0.8));
    painter.setPen(QPen(QColor(180, 184, 192, 130), 1.0));
    painter.drawLine(kLid.topLeft + QPointF(1.2, 1.5), kLid.bottomLeft + QPointF(1.6, -0.8));
    painter.setPen(QPen(QColor(150, 154, 162, 150), 1.0));
    painter.drawLine(kLid.bottomLeft + QPointF(1, 0), kLid.bottomRight);

    painter.strokePath(kLid.Whole(),
                       QPen(QColor(12, 12, 15), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// The exit tile lies flat on the side face, so its top and bottom edges rise with the
// face; its thickness shows darker along the right and bottom edges.
constexpr qreal kExitWidth = 48;
constexpr Slab kExitTile{{0, 48},
                         {kExitWidth, 48 - kExitWidth* kDepthSlope},
                         {kExitWidth, 148 - kExitWidth* kDepthSlope},
                         {0, 148},
                         {6, 6}};

void DrawExitTile(QPainter& painter)
{
    const QPainterPath face = kExitTile.Face();
    FillSlab(painter, kExitTile, QColor(60, 24, 96));
    painter.fillPath(kExitTile.RightSide(), QColor(74, 30, 112));
    painter.fillPath(kExitTile.NearSide(), QColor(52, 18, 84));

    QLinearGradient body(kExitTile.topLeft, kExitTile.bottomRight);
    body.setColorAt(0, QColor(170, 112, 228));
    body.setColorAt(0.5, QColor(118, 60, 184));
    body.setColorAt(1, QColor(82, 36, 140));
    painter.fillPath(face, body);

    // A glossy streak across the upper corner, clear of the lettering.
    QLinearGradient sheen(QPointF(0, 40), QPointF(30, 62));
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 30));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(face, sheen);

    painter.setPen(QPen(QColor(235, 215, 255, 200), 1.2));
    painter.drawLine(kExitTile.topLeft + QPointF(0.6, 0), kExitTile.topRight + QPointF(0, 0.6));
    painter.drawLine(kExitTile.topLeft + QPointF(0.6, 0.6),
                     kExitTile.bottomLeft + QPointF(0.6, -0.6));

    painter.strokePath(kExitTile.Whole(), QPen(QColor(35, 10, 60), 1.0));
}

// The word runs down the tile, the tops of its letters towards the face's far edge,
// leaning with the face.
void DrawExitLettering(QPainter& painter)
{
    const QPointF centre = (kExitTile.topLeft + kExitTile.bottomRight) / 2;
    const QTransform onFace(0, 1, -1, kDepthSlope, centre.x(), centre.y());
    const QPainterPath flat = TextPath(QStringLiteral("خروج"), LetteringFont(ButtonFace(), 34));
    const QPainterPath word = onFace.map(flat.translated(-flat.boundingRect().center()));
    DrawSoftShape(painter, word, QPointF(1.5, 1.5), 1, QColor(25, 0, 45, 240));
    painter.strokePath(word, QPen(QColor(40, 8, 70, 180), 1.0));
    painter.fillPath(word, QColor(196, 255, 222));
}

// The information oval: its dark rim keeps within columns 1 to 112 and rows 14 to 55.
constexpr QRectF kInformationOval(2.1, 15.1, 109.8, 39.8);

void DrawInformationOval(QPainter& painter)
{
    const QRectF box = kInformationOval;
    QPainterPath oval;
    oval.addEllipse(box);

    QLinearGradient body(box.topLeft(), box.topRight());
    body.setColorAt(0, QColor(0, 120, 175));
    body.setColorAt(0.5, QColor(10, 150, 140));
    body.setColorAt(1, QColor(40, 170, 50));
    painter.fillPath(oval, body);

    QLinearGradient depth(box.topLeft(), box.bottomLeft());
    depth.setColorAt(0.45, QColor(0, 0, 0, 0));
    depth.setColorAt(1, QColor(0, 30, 20, 110));
    painter.fillPath(oval, depth);

    DrawGloss(painter, oval, QRectF(box.left() + 12, box.top() + 2, box.width() - 24, 19), 0.8);
    DrawInnerBevel(painter, oval, 2.0, QColor(200, 255, 235, 120), QColor(0, 30, 30, 110));
    painter.strokePath(oval, QPen(QColor(10, 40, 45), 2.0));
}

// Red lettering, darker at the foot, standing off the plate on a dark shadow.
void DrawRedLettering(QPainter& painter, const QPainterPath& text)
{
    DrawSoftShape(painter, text, QPointF(1.5, 1.5), 1, QColor(10, 10, 25, 230));
    painter.strokePath(text, QPen(QColor(90, 0, 0, 160), 0.8));
    QLinearGradient red(text.boundingRect().topLeft(), text.boundingRect().bottomLeft());
    red.setColorAt(0, QColor(255, 60, 50));
    red.setColorAt(1, QColor(205, 0, 10));
    painter.fillPath(text, red);
}

} // namespace

QImage DrawPlaceholderPanel(int scale)
{
    QImage image = BlankPicture(PlaceholderRect.width(), PlaceholderRect.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawLidSides(painter);
    DrawLidFace(painter);
    DrawLidEdges(painter);
    return image;
}

QImage DrawEnlargePicture(int scale)
{
    const QPainterPath fin = RightFin(QRectF(25, 16, 80, 49));
    return DrawFinPicture(EnlargeRect, fin, QStringLiteral("تكبير"), 63, scale);
}

QImage DrawShrinkPicture(int scale)
{
    const QPainterPath fin = LeftFin(QRectF(19, 20, 77, 46));
    return DrawFinPicture(ShrinkRect, fin, QStringLiteral("تصغير"), 57, scale);
}

QImage DrawInformationPicture(int scale)
{
    QImage image = BlankPicture(InformationRect.width(), InformationRect.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawInformationOval(painter);
    DrawRedLettering(painter,
                     CentredOn(TextPath(QStringLiteral("معلومات"), LetteringFont(ButtonFace(), 22)),
                               kInformationOval.center() + QPointF(0, 1)));
    return image;
}

QImage DrawExitPicture(int scale)
{
    QImage image = BlankPicture(ExitRect.width(), ExitRect.height(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawExitTile(painter);
    DrawExitLettering(painter);
    return image;
}

QImage DrawEnterPicture(int scale)
{
    // The face covers every pixel opaquely, so the blank start never shows.
    QImage image = BlankPicture(92, 58, scale);
    QPainter painter(&image);
    QLinearGradient face(0, 0, 40, 58);
    face.setColorAt(0, QColor(156, 166, 74));
    face.setColorAt(1, QColor(104, 114, 38));
    painter.fillRect(image.rect(), face);
    QLinearGradient sheen(QPointF(20, 0), QPointF(44, 30));
    sheen.setColorAt(0, QColor(255, 255, 230, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 230, 60));
    sheen.setColorAt(0.7, QColor(255, 255, 230, 0));
    painter.fillRect(image.rect(), sheen);
    DrawBevel(painter, PictureRect(image),
              {3, 3, QColor(238, 238, 232), QColor(188, 190, 178), QColor(38, 42, 8),
               QColor(72, 78, 22)});
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = LetteringFont(ButtonFace(), 25);
    const QPainterPath word = CentredOn(TextPath(QStringLiteral("دخول"), font), QPointF(46, 29));
    DrawDarkLettering(painter, word);
    return image;
}

} // namespace artwork
