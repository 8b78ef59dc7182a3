// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The emblem in the upper right corner: a pale yellow disc bearing the name Muhammad in green
// and pink calligraphy under a small dark red blessing.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_parts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace artwork::tree {
namespace {

const QString kName = QString::fromUtf8("محمد");
const QString kBlessing = QString::fromUtf8("صلى الله عليه وسلم");
// The two centres share one x, so the blessing sits 36 pixels directly above the name.
constexpr QPointF kNameCentre{687, 86};
constexpr QPointF kBlessingCentre{687, 50};

// A four-pointed twinkle of light.
QPainterPath TwinkleShape(QPointF centre, qreal reach)
{
    // Control points close to the centre pull the four edges inward into thin arms: a reach of 10
    // puts them at ±1.6 on each axis.
    const qreal waist = reach * 0.16;
    QPainterPath star;
    // Runs from the top point through the right, bottom and left points and back to the top.
    star.moveTo(centre + QPointF(0, -reach));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(reach, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, reach));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-reach, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -reach));
    return star;
}

// Small white twinkles in a lilac glow among the rays.
void PaintTwinkles(QImage& canvas)
{
    struct Twinkle {
        QPointF centre;
        qreal reach;
    };
    // Centres and reaches are in pixels of the 1x picture.
    constexpr Twinkle kTwinkles[] = {
        {{598, 30}, 7}, {{588, 148}, 5}, {{735, 170}, 6}, {{560, 70}, 4}, {{660, 165}, 4},
    };
    QImage glow = NewLayer(canvas);
    {
        QPainter painter(&glow);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Twinkle& twinkle : kTwinkles) {
            // The glow is drawn at 1.3 times the reach (7 becomes 9.1) and then blurred, so it
            // shows around the white star drawn later at the plain reach.
            painter.fillPath(TwinkleShape(twinkle.centre, twinkle.reach * 1.3),
                             QColor(170, 120, 225, 200));
        }
    }
    Blur(glow, 2);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, glow);
    // The white stars go on top of the blurred glow and stay unblurred.
    for (const Twinkle& twinkle : kTwinkles) {
        painter.fillPath(TwinkleShape(twinkle.centre, twinkle.reach), QColor(255, 255, 255));
    }
}

void PaintHalo(QImage& canvas)
{
    QImage layer = NewLayer(canvas);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 210));
        // The halo is 5 pixels wider than the disc and blurred by 5, so only a white fade shows
        // beyond the rim once the disc is painted over it.
        painter.drawEllipse(kEmblemCentre, kEmblemRadius + 5, kEmblemRadius + 5);
    }
    Blur(layer, 5);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, layer);
}

void PaintDisc(QPainter& painter)
{
    // Yellow at the centre, turning to white at the rim.
    QRadialGradient field(kEmblemCentre, kEmblemRadius);
    field.setColorAt(0.0, QColor(255, 240, 150));
    field.setColorAt(0.55, QColor(255, 244, 176));
    field.setColorAt(0.85, QColor(255, 250, 220));
    field.setColorAt(1.0, QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawEllipse(kEmblemCentre, kEmblemRadius, kEmblemRadius);
    // A faint twelve-pointed rosette in the field.
    QPainterPath rosette;
    // Runs 25 times for 24 vertices: at i = 24 the angle comes round to where i = 0 started, which
    // closes the outline. Even steps reach 44 for the 12 points and odd steps stop at 34 for the
    // valleys. The angle starts at -π/2, which is the top, since y points down.
    for (int i = 0; i <= 24; ++i) {
        const qreal angle = M_PI * i / 12.0 - M_PI / 2;
        const qreal radius = i % 2 == 0 ? 44.0 : 34.0;
        const QPointF point = kEmblemCentre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? rosette.moveTo(point) : rosette.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(226, 190, 80, 70), 1.0));
    painter.drawPath(rosette);
    painter.setPen(QPen(QColor(214, 176, 70, 110), 1.0));
    // A ring set 4.5 pixels in from the rim.
    painter.drawEllipse(kEmblemCentre, kEmblemRadius - 4.5, kEmblemRadius - 4.5);
}

void PaintName(QImage& canvas)
{
    QPainterPath name = CentredTextPath(kName, CalligraphyFont(60, true));
    name.translate(kNameCentre);
    // A pink outline under the green letters.
    QImage layer = NewLayer(canvas);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(QColor(240, 110, 168), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(240, 110, 168));
        painter.drawPath(name);
    }
    Blur(layer, 1);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, layer);
    // A vertical gradient 40 pixels tall, centred on the name: lighter green at the top and darker
    // at the bottom.
    QLinearGradient green(0, kNameCentre.y() - 20, 0, kNameCentre.y() + 20);
    green.setColorAt(0.0, QColor(70, 176, 84));
    green.setColorAt(0.5, QColor(22, 128, 52));
    green.setColorAt(1.0, QColor(8, 84, 34));
    // A thin pale pink edge outlines the green letters.
    painter.setPen(QPen(QColor(255, 214, 232), 0.7));
    painter.setBrush(green);
    painter.drawPath(name);
}

void PaintBlessing(QImage& canvas)
{
    QPainterPath blessing = CentredTextPath(kBlessing, CalligraphyFont(14, true));
    blessing.translate(kBlessingCentre);
    PaintLettering(canvas, blessing, QColor(138, 14, 20), QColor(255, 255, 240, 200), 2.0);
}

} // namespace

void PaintEmblem(QImage& canvas)
{
    // The order sets the layering, each step painting over the last: twinkles, then halo, disc,
    // name and blessing.
    PaintTwinkles(canvas);
    PaintHalo(canvas);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // The braces end this painter before PaintName and PaintBlessing open their own painters
        // on the same canvas.
        PaintDisc(painter);
    }
    PaintName(canvas);
    PaintBlessing(canvas);
}

} // namespace artwork::tree
