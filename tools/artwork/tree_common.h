// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Tools shared by the layers of the tree picture: a seeded random source, blurring,
// soft shadows and the calligraphic lettering.
#pragma once

#include "tools/artwork/pictures.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <random>

namespace artwork::tree {

// The tree picture fills its place in the main window, Image1's.
inline constexpr int kPictureWidth = TreeRect.width();
inline constexpr int kPictureHeight = TreeRect.height();

// Uniform numbers from a fixed seed. The mapping from the engine's output is our own, so the
// picture is the same with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : engine_(seed)
    {}
    double Uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    bool Chance(double probability) { return Uniform(0.0, 1.0) < probability; }

private:
    std::mt19937 engine_;
};

// A transparent layer as large as `canvas` and at its scale.
QImage NewLayer(const QImage& canvas);
// A transparent layer of `size` pixels of the 1x picture, at `scale` (see
// tools/artwork/pictures.h).
QImage NewLayer(QSize size, qreal scale);

// The part of `canvas` inside `area` (pixels of the 1x picture), at the canvas's scale.
QImage CopyArea(const QImage& canvas, const QRect& area);

// Three box blurs in each direction, close to a gaussian of about `radius` pixels of the
// 1x picture: at scale 2 every pass reaches twice as many of the layer's own pixels.
void Blur(QImage& image, int radius);

// Paints `shape` as a blurred shadow, shifted by `offset`.
void PaintShadow(QImage& canvas, const QPainterPath& shape, QPointF offset, int blur, QColor color);

// The calligraphic face for every Arabic name of the picture.
QFont CalligraphyFont(qreal pixelSize, bool bold);

// The outline of `text` with the centre of its ink at the origin.
QPainterPath CentredTextPath(const QString& text, const QFont& font);

// The largest factor, at most `limit`, by which `shape` (drawn around the origin) can be
// scaled and still lie inside the ellipse with radii `rx` and `ry` around the origin.
qreal FitInEllipse(const QPainterPath& shape, qreal rx, qreal ry, qreal limit);

// Fills `text` with `ink` over a soft halo of `glow`, so that the lettering stays legible on
// petals and leaves.
void PaintLettering(QImage& canvas, const QPainterPath& text, QColor ink, QColor glow,
                    qreal glowWidth);

// Colour `color` with its alpha set to `alpha` (0 to 255).
QColor WithAlpha(QColor color, int alpha);

} // namespace artwork::tree
