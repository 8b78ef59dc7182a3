// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The wood of the tree: dark brown, a lit side softly shaded toward the light, and bark.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_plant_parts.h"

#include <QPainter>

#include <algorithm>

namespace artwork::tree {
namespace {

// Fills every branch's outline, narrowed by widthFactor and moved across the branch by shift, in
// one colour; its painter ends on return, so each call is finished before the next.
void FillOutlines(QImage& layer, const std::vector<BranchSamples>& branches, qreal widthFactor,
                  qreal shift, QColor color)
{
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& samples : branches) {
        painter.fillPath(BranchOutline(samples, widthFactor, shift), color);
    }
}

// Fine strokes along the grain, dark furrows and pale ridges, and a few knots on the trunk.
void PaintBark(QPainter& painter, const std::vector<BranchSamples>& branches)
{
    // A fixed seed gives the same bark on every run.
    Random random(4409);
    for (const auto& samples : branches) {
        // The stroke count follows the branch's size: ten samples of width 20 give 300, so 21
        // strokes, while a short thin twig may get none.
        qreal area = 0;
        for (const Sample& sample : samples) {
            area += sample.width * 1.5;
        }
        const int strokes = static_cast<int>(area / 14);
        for (int i = 0; i < strokes; ++i) {
            const auto index = static_cast<std::size_t>(
                random.Uniform(0, static_cast<double>(samples.size() - 1)));
            const Sample& sample = samples[index];
            // The normal turned a quarter turn, so the strokes run along the grain.
            const QPointF tangent(sample.normal.y(), -sample.normal.x());
            // Starts stay within 0.48 of the width from the centre line, inside the wood.
            const QPointF start =
                sample.point + sample.normal * random.Uniform(-0.48, 0.48) * sample.width;
            // Length is capped at 18: width 20 gives 3 + 8 = 11, times 0.3 to 1.0.
            const qreal length = random.Uniform(0.3, 1.0) * std::min(18.0, 3 + sample.width * 0.4);
            const QPointF bend = sample.normal * random.Uniform(-0.8, 0.8);
            QPainterPath stroke;
            stroke.moveTo(start);
            stroke.quadTo(start + tangent * length * 0.5 + bend, start + tangent * length);
            // About five strokes in eight are dark furrows.
            const bool furrow = random.Chance(0.62);
            const QColor color = furrow ? QColor(40, 20, 8, int(random.Uniform(70, 150)))
                                        : QColor(226, 176, 120, int(random.Uniform(40, 100)));
            painter.setPen(QPen(color, random.Uniform(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stroke);
        }
    }
    // Fixed points on the trunk, each a dark ellipse in a pale ring.
    constexpr QPointF kKnots[] = {{322, 300}, {357, 262}, {328, 410}, {366, 455}};
    for (const QPointF& knot : kKnots) {
        painter.setPen(QPen(QColor(50, 24, 8, 170), 1.0));
        painter.setBrush(QColor(70, 36, 14, 150));
        painter.drawEllipse(knot, 3.5, 5.5);
        painter.setPen(QPen(QColor(210, 160, 110, 90), 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(knot, 5.5, 8.0);
    }
}

} // namespace

void PaintWood(QImage& layer, const std::vector<BranchSamples>& branches)
{
    QImage wood = NewLayer(layer);
    FillOutlines(wood, branches, 1.0, 0.0, QColor(66, 36, 16));
    // Three bands, each narrower and shifted further toward the lit side, build the shading up to
    // a pale highlight before the blur softens the steps.
    QImage shading = NewLayer(layer);
    FillOutlines(shading, branches, 0.82, 0.1, QColor(112, 66, 32));
    FillOutlines(shading, branches, 0.5, 0.22, QColor(150, 96, 52));
    FillOutlines(shading, branches, 0.16, 0.32, QColor(204, 152, 98));
    Blur(shading, 2);
    QPainter painter(&wood);
    painter.setRenderHint(QPainter::Antialiasing);
    // SourceAtop keeps shading and bark only where the wood is already painted, dropping the
    // blur's spill past the outline.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, shading);
    PaintBark(painter, branches);
    // The painter must end before the wood image is drawn onto the layer.
    painter.end();
    QPainter onto(&layer);
    onto.drawImage(0, 0, wood);
}

} // namespace artwork::tree
