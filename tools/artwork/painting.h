// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Small painting helpers shared by the button, banner and icon drawings.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace artwork {

// A fully transparent picture of the given size, premultiplied ARGB, at `scale`: its
// pixels are `scale` times as many each way, and its device pixel ratio is `scale`, so
// that painting on it in pixels of the 1x picture fills it in finer detail.
QImage BlankPicture(int width, int height, int scale = 1);

// The picture's rectangle in pixels of the 1x picture, whatever its scale.
QRect PictureRect(const QImage& picture);

// A font for lettering, sized in pixels so that the pictures do not depend on the screen.
// Throws std::runtime_error when the face is not installed.
QFont LetteringFont(const QString& family, qreal pixelSize, QFont::Weight weight = QFont::Bold);

// The outline of one line of text, shaped and ordered for the given base direction.
// The path's origin is arbitrary; callers place it with CentredOn.
QPainterPath TextPath(const QString& text, const QFont& font,
                      Qt::LayoutDirection direction = Qt::RightToLeft);

// The path moved so that the centre of its ink lies on the given point.
QPainterPath CentredOn(const QPainterPath& path, const QPointF& centre);

// Paints the path blurred by about the given radius, moved by offset, in the colour given.
// Used for soft shadows and glows; the blur is a fixed box filter, so the result is
// the same on every machine.
void DrawSoftShape(QPainter& painter, const QPainterPath& path, const QPointF& offset,
                   int blurRadius, const QColor& colour);

// The colour between a and b at t (0 gives a, 1 gives b).
QColor Mix(const QColor& a, const QColor& b, qreal t);

// A raised frame inside rect: a light band of lightWidth pixels along the top and left
// edges, a dark band of darkWidth pixels along the bottom and right edges, mitred at the
// two corners where they meet. Each band shades from its outer to its inner colour, one
// row of the device's own pixels at a time, so it shades finer at scale 2.
struct Bevel {
    int lightWidth;
    int darkWidth;
    QColor lightOuter;
    QColor lightInner;
    QColor darkOuter;
    QColor darkInner;
};
void DrawBevel(QPainter& painter, const QRect& rect, const Bevel& bevel);

} // namespace artwork
