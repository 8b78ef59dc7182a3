// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The credit banner of the information window: a raised panel with two lines of
// calligraphy. The window shows all but the banner's rightmost column, so the lettering
// is centred on the columns that are seen.
#include "tools/artwork/painting.h"
#include "tools/artwork/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artwork {

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 156;
constexpr int kBevel = 4;

// The middle of the columns in view, 0 to 378: the window cuts off the last column.
constexpr qreal kCentreX = (kWidth - 1) / 2.0;

QString CalligraphyFace()
{
    return QStringLiteral("Amiri");
}

void DrawFace(QPainter& painter)
{
    const QRect face(0, 0, kWidth, kHeight);
    QLinearGradient shade(0, 0, kWidth, 0);
    shade.setColorAt(0, QColor(252, 247, 222));
    shade.setColorAt(0.35, QColor(236, 228, 180));
    shade.setColorAt(0.7, QColor(196, 190, 118));
    shade.setColorAt(1, QColor(150, 146, 62));
    painter.fillRect(face, shade);

    // A broad light sheen falling diagonally across the face, and a thin bright streak
    // beside it.
    QLinearGradient sheen(QPointF(150, 0), QPointF(230, 80));
    sheen.setColorAt(0, QColor(255, 255, 240, 0));
    sheen.setColorAt(0.35, QColor(255, 255, 240, 90));
    sheen.setColorAt(0.62, QColor(255, 255, 240, 20));
    sheen.setColorAt(0.70, QColor(255, 255, 240, 0));
    sheen.setColorAt(0.76, QColor(255, 255, 240, 60));
    sheen.setColorAt(0.82, QColor(255, 255, 240, 0));
    sheen.setColorAt(1, QColor(255, 255, 240, 0));
    painter.fillRect(face, sheen);

    QRadialGradient vignette(QPointF(kCentreX, kHeight / 2.0), kWidth * 0.6);
    vignette.setColorAt(0.6, QColor(60, 60, 0, 0));
    vignette.setColorAt(1, QColor(60, 60, 0, 40));
    painter.fillRect(face, vignette);
}

// One line of calligraphy: a soft shadow, a pale outline, then the dark teal letters
// shading slightly from top to bottom.
void DrawCalligraphy(QPainter& painter, const QPainterPath& line)
{
    DrawSoftShape(painter, line, QPointF(2, 2.5), 2, QColor(40, 40, 0, 150));
    painter.strokePath(
        line, QPen(QColor(255, 253, 238), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF ink = line.boundingRect();
    QLinearGradient teal(ink.topLeft(), ink.bottomLeft());
    teal.setColorAt(0, QColor(0, 98, 104));
    teal.setColorAt(1, QColor(0, 58, 66));
    painter.fillPath(line, teal);
}

} // namespace

QImage DrawCreditBanner(int scale)
{
    QImage image = BlankPicture(kWidth, kHeight, scale);
    QPainter painter(&image);
    DrawFace(painter);
    DrawBevel(painter, PictureRect(image),
              {kBevel, kBevel, QColor(250, 250, 247), QColor(204, 204, 198), QColor(52, 54, 12),
               QColor(92, 94, 32)});

    // The two lines are stacked by their ink, a fixed gap apart, and the pair is centred
    // on the face.
    const QFont font = LetteringFont(CalligraphyFace(), 48);
    const QPainterPath name = TextPath(QStringLiteral("فريق Qelvaran"), font);
    const QPainterPath role = TextPath(QStringLiteral("تصميم وبرمجة"), font);
    const qreal gap = 15;
    const qreal nameHeight = name.boundingRect().height();
    const qreal roleHeight = role.boundingRect().height();
    const qreal top = (kHeight - nameHeight - gap - roleHeight) / 2.0;

    painter.setRenderHints(QPainter::Antialiasing);
    DrawCalligraphy(painter, CentredOn(name, QPointF(kCentreX, top + nameHeight / 2)));
    DrawCalligraphy(painter,
                    CentredOn(role, QPointF(kCentreX, top + nameHeight + gap + roleHeight / 2)));
    return image;
}

} // namespace artwork
