// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The layers of the main window's tree picture, painted in this order by DrawTreePicture,
// and the geometry they share. Coordinates are pixels of the picture; a rectangle's right
// and bottom are the edges after its last column and row.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace artwork::tree {

// The red outline of the tree panel, along the middle of the line.
QPainterPath PanelPath();
inline constexpr qreal kPanelLineWidth = 4.0;

// The glass boxes that carry the list (left) and the biography (right).
QPolygonF LeftBoxTopFace();
QPolygonF LeftBoxSideFace();
inline constexpr QRectF kLeftBoxFrontFace{63, 339, 178, 184};
inline constexpr QRectF kLeftBoxGlass{66, 344, 172, 169};
QPolygonF RightBoxTopFace();
QPolygonF RightBoxSideFace();
inline constexpr QRectF kRightBoxFrontFace{424, 350, 252, 184};
inline constexpr QRectF kRightBoxGlass{427, 355, 244, 169};

// The emblem of the Prophet Muhammad in the upper right corner.
inline constexpr QPointF kEmblemCentre{687, 75};
inline constexpr qreal kEmblemRadius = 52.5;

void PaintSky(QImage& canvas);
void PaintBackdrop(QImage& canvas);
void PaintEmblemRays(QImage& canvas);
void PaintGround(QImage& canvas);
void PaintTree(QImage& canvas);
void PaintPanelOutline(QImage& canvas);
// The red base line of the ground strip once more, over the boxes' shadows.
void PaintBaseLine(QImage& canvas);
void PaintGlassBoxes(QImage& canvas);
void PaintNamedFlowers(QImage& canvas);
void PaintEmblem(QImage& canvas);

} // namespace artwork::tree
