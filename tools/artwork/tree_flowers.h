// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The flowers of the tree. Each is designed around the origin with radius 1 and placed by a
// pose: its centre, its size in pixels across each axis and a turn.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace artwork::tree {

struct FlowerPose {
    QPointF centre;
    qreal radiusX;
    qreal radiusY;
    qreal turnDegrees;
};

// Yellow five-pointed flower with a black drop shadow.
QPainterPath StarFlowerOutline();
void PaintStarFlower(QImage& canvas, const FlowerPose& pose);

// Orange petals in two rings around a yellow centre.
QPainterPath GoldenFlowerOutline();
void PaintGoldenFlower(QImage& canvas, const FlowerPose& pose);

// White petals with lilac tips around a yellow centre.
QPainterPath WhiteFlowerOutline();
void PaintWhiteFlower(QImage& canvas, const FlowerPose& pose);

// A small pink blossom of five round petals.
void PaintPinkFlower(QImage& canvas, const FlowerPose& pose);

} // namespace artwork::tree
