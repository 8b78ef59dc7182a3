// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tools/artwork/tree_branches.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace artwork::tree {
namespace {

// Light falls from the upper left.
const QPointF kLight = QPointF(-0.6, -0.8);

QPointF KnotPoint(const Knot& knot)
{
    return {knot.x, knot.y};
}

QPointF Normalised(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    // A zero-length vector gives (1,0) instead of a division by zero.
    return length > 0 ? v / length : QPointF(1, 0);
}

qreal Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// A Catmull-Rom curve through the knots.
BranchSamples SampleBranch(const Branch& knots)
{
    // Needs at least two knots, since `at` reads knots[1] and knots[count − 2]. Points past either
    // end are mirrored: knots (0,0) and (10,0) give (−10,0) before the first.
    const int count = static_cast<int>(knots.size());
    auto at = [&](int i) {
        if (i < 0) {
            return 2 * KnotPoint(knots[0]) - KnotPoint(knots[1]);
        }
        if (i >= count) {
            return 2 * KnotPoint(knots[count - 1]) - KnotPoint(knots[count - 2]);
        }
        return KnotPoint(knots[i]);
    };
    BranchSamples samples;
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom coefficients: 0.5(a + bt + ct² + dt³) equals p1 at t = 0 and p2 at t = 1.
        const QPointF a = 2 * p1, b = p2 - p0, c = 2 * p0 - 5 * p1 + 4 * p2 - p3,
                      d = -p0 + 3 * p1 - 3 * p2 + p3;
        // About one sample per 1.5 px of chord, at least two: a 15 px segment gets 10 steps.
        const int steps = std::max(2, static_cast<int>(std::ceil(QLineF(p1, p2).length() / 1.5)));
        const bool last = i + 2 == count;
        // Only the last segment also samples t = 1, so each inner knot is sampled once, as the
        // start of the next segment.
        for (int s = 0; s < steps + (last ? 1 : 0); ++s) {
            const qreal t = static_cast<qreal>(s) / steps;
            const QPointF point = 0.5 * (a + b * t + c * t * t + d * t * t * t);
            const QPointF tangent = Normalised(0.5 * (b + 2 * c * t + 3 * d * t * t));
            const qreal width = knots[i].width + (knots[i + 1].width - knots[i].width) * t;
            // The normal is the unit tangent turned 90°.
            samples.push_back({point, QPointF(-tangent.y(), tangent.x()), width});
        }
    }
    return samples;
}

// Half a circle of points around `centre`, from `from` turning through `through`.
void AddCap(QPolygonF& outline, QPointF centre, QPointF from, QPointF through, qreal radius)
{
    // k runs from 1 to 7, leaving out both ends, which the side polygons already contain; at k = 4
    // the point lies `radius` along `through`.
    for (int k = 1; k < 8; ++k) {
        const qreal angle = M_PI * k / 8;
        outline << centre + (from * std::cos(angle) + through * std::sin(angle)) * radius;
    }
}

} // namespace

std::vector<BranchSamples> SampleBranches(std::span<const Branch> branches)
{
    std::vector<BranchSamples> all;
    for (const Branch& branch : branches) {
        all.push_back(SampleBranch(branch));
    }
    return all;
}

QPainterPath BranchOutline(const BranchSamples& samples, qreal widthFactor, qreal shift)
{
    QPolygonF left, right;
    std::vector<QPointF> centres;
    for (const Sample& sample : samples) {
        // Moves the centre along the normal by Dot(normal, kLight) × shift × width. With shift
        // 0.1, width 10 and a normal pointing straight at the light, it moves 1 px toward the
        // upper left.
        const QPointF centre =
            sample.point + sample.normal * Dot(sample.normal, kLight) * shift * sample.width;
        const qreal half = sample.width * widthFactor / 2;
        left << centre + sample.normal * half;
        right << centre - sample.normal * half;
        centres.push_back(centre);
    }
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    // The outline runs down the left side, round the end cap, back along the right side in reverse
    // and round the start cap.
    QPolygonF outline = left;
    const QPointF lastTangent(last.normal.y(), -last.normal.x());
    AddCap(outline, centres.back(), last.normal, lastTangent, last.width * widthFactor / 2);
    for (auto it = right.crbegin(); it != right.crend(); ++it) {
        outline << *it;
    }
    const QPointF firstTangent(first.normal.y(), -first.normal.x());
    AddCap(outline, centres.front(), -first.normal, -firstTangent, first.width * widthFactor / 2);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

qreal Heading(const Sample& sample)
{
    // Rebuilds the tangent (normal.y, −normal.x) and returns its direction in degrees.
    return std::atan2(-sample.normal.x(), sample.normal.y()) * 180 / M_PI;
}

} // namespace artwork::tree
