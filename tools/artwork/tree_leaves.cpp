// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The leaves of the tree: the crown's depth, the leaves along the boughs and the leaves
// lettered with names.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_plant_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace artwork::tree {
namespace {

// A leaf from its stalk at the origin to its tip at (length, bend).
QPainterPath LeafShape(qreal length, qreal width, qreal bend)
{
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // The leaf is two mirrored cubics. Their control points sit at 22% and 70% of the length, and
    // `bend` lifts the tip and the controls in y so the leaf curves. The curves never reach their
    // control points, so the drawn leaf is narrower than `width`.
    leaf.cubicTo(length * 0.22, -width * 0.62 + bend * 0.4, length * 0.7, -width * 0.5 + bend,
                 length, bend);
    leaf.cubicTo(length * 0.7, width * 0.5 + bend, length * 0.22, width * 0.62 + bend * 0.4, 0, 0);
    leaf.closeSubpath();
    return leaf;
}

QTransform LeafTransform(const Leaf& leaf)
{
    QTransform transform;
    // After the turn, the leaf's x axis points `degrees` clockwise from the canvas's x axis, with
    // the stalk at the origin.
    transform.translate(leaf.stalk.x(), leaf.stalk.y());
    transform.rotate(leaf.degrees);
    return transform;
}

// A leaf shaded across its midrib, with its veins.
void PaintLeaf(QPainter& painter, const Leaf& leaf)
{
    painter.save();
    // Passing true combines the leaf's placement with the painter's current transform instead of
    // replacing it; restore later undoes it.
    painter.setTransform(LeafTransform(leaf), true);
    const QPainterPath shape = LeafShape(leaf.length, leaf.width, leaf.bend);
    // The gradient runs across the leaf, lighter on the negative-y side. The close stops at 0.48
    // and 0.52 give a sharp step at the midrib, like a fold.
    QLinearGradient across(0, -leaf.width / 2, 0, leaf.width / 2);
    across.setColorAt(0.0, leaf.color.lighter(145));
    across.setColorAt(0.48, leaf.color);
    across.setColorAt(0.52, leaf.color.darker(115));
    across.setColorAt(1.0, leaf.color.darker(150));
    painter.setPen(QPen(WithAlpha(leaf.color.darker(200), 150), 0.6));
    painter.setBrush(across);
    painter.drawPath(shape);
    // The midrib and a few side veins.
    const QColor vein = WithAlpha(leaf.color.lighter(175), 170);
    painter.setPen(QPen(vein, 0.7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath midrib;
    // The midrib starts 2 pixels behind the stalk, follows the bend, and stops at 93% of the
    // length.
    midrib.moveTo(-2, 0);
    midrib.quadTo(leaf.length * 0.5, leaf.bend * 0.6, leaf.length * 0.93, leaf.bend * 0.95);
    painter.drawPath(midrib);
    painter.setPen(QPen(WithAlpha(vein, 95), 0.5, Qt::SolidLine, Qt::RoundCap));
    // Three pairs of veins branch at 38%, 58% and 78% of the length. Each vein starts 12% of the
    // length further back on the bent midline and runs forward and out by 0.34 of the width.
    for (int k = 1; k <= 3; ++k) {
        const qreal x = leaf.length * (0.18 + 0.2 * k);
        const qreal y = leaf.bend * (x / leaf.length);
        painter.drawLine(QPointF(x - leaf.length * 0.12, y), QPointF(x, y - leaf.width * 0.34));
        painter.drawLine(QPointF(x - leaf.length * 0.12, y), QPointF(x, y + leaf.width * 0.34));
    }
    painter.restore();
}

// Greens from yellowish to bluish, pale to deep.
QColor LeafColour(Random& random)
{
    // Each component is truncated to an integer; the hue stays between 68 and 140 degrees.
    const int hue = static_cast<int>(random.Uniform(68, 140));
    const int saturation = static_cast<int>(random.Uniform(130, 230));
    const int value = static_cast<int>(random.Uniform(95, 200));
    return QColor::fromHsv(hue, saturation, value);
}

Leaf MakeLeaf(Random& random, QPointF stalk, qreal degrees, qreal shortest, qreal longest)
{
    // The width is 34% to 50% of the length, and the bend is up to 2.5 pixels either way.
    const qreal length = random.Uniform(shortest, longest);
    return {stalk,
            degrees,
            length,
            length * random.Uniform(0.34, 0.5),
            random.Uniform(-2.5, 2.5),
            LeafColour(random)};
}

} // namespace

std::vector<Leaf> GrowLeaves(const std::vector<BranchSamples>& boughs)
{
    // The fixed seed gives the same leaves on every run, but each draw shifts all later ones, so
    // adding or reordering draws changes every following leaf.
    Random random(5507);
    std::vector<Leaf> leaves;
    for (const auto& samples : boughs) {
        qreal side = 1.0;
        // The counter drops by 1.5 per sample, matching the spacing of SampleBranches. The first
        // leaf comes 2 to 6 pixels along the bough, and later ones every 3 to 5.5 pixels.
        qreal untilNext = random.Uniform(2, 6);
        for (const Sample& sample : samples) {
            untilNext -= 1.5;
            // Wood wider than 24 grows no leaves. The counter keeps falling meanwhile, so a leaf
            // grows at the first narrow enough sample.
            if (untilNext > 0 || sample.width > 24) {
                continue;
            }
            untilNext = random.Uniform(3.0, 5.5);
            // Successive leaves alternate between the two sides of the bough.
            side = -side;
            // The stalk sits 0.35 of the width off the middle line, and the leaf turns 25 to 75
            // degrees from the heading, toward the same side.
            const QPointF edge = sample.point - side * sample.normal * sample.width * 0.35;
            const qreal heading = Heading(sample);
            leaves.push_back(
                MakeLeaf(random, edge, heading + side * random.Uniform(25, 75), 12, 21));
            // A 30% chance of a smaller leaf on the opposite edge, turned the other way.
            if (random.Chance(0.3)) {
                const QPointF other = sample.point + side * sample.normal * sample.width * 0.35;
                leaves.push_back(
                    MakeLeaf(random, other, heading - side * random.Uniform(25, 75), 11, 19));
            }
            // A 7% chance of a spray: a point 8 pixels out along the angle `out`, carrying three
            // leaves at out - 35, out and out + 35.
            if (random.Chance(0.07)) {
                // A spray: a short twig of three leaves standing out from the bough.
                const qreal out = heading + side * random.Uniform(40, 70);
                const qreal radians = out * M_PI / 180;
                const QPointF end = edge + QPointF(std::cos(radians), std::sin(radians)) * 8;
                for (int k = -1; k <= 1; ++k) {
                    leaves.push_back(MakeLeaf(random, end, out + k * 35, 12, 18));
                }
            }
        }
        // Each bough must have at least one sample here. Its end gets a fan of seven leaves 24
        // degrees apart, from -72 to +72 around the heading, each jittered by up to 8 degrees.
        const qreal heading = Heading(samples.back());
        for (int k = -3; k <= 3; ++k) {
            leaves.push_back(MakeLeaf(random, samples.back().point,
                                      heading + k * 24 + random.Uniform(-8, 8), 13, 21));
        }
    }
    return leaves;
}

void PaintCanopy(QImage& layer, const std::vector<BranchSamples>& boughs)
{
    // Its own seed, so the canopy does not shift when GrowLeaves draws a different number of
    // values.
    Random random(6619);
    QImage canopy = NewLayer(layer);
    {
        QPainter painter(&canopy);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& samples : boughs) {
            // One canopy leaf per three samples; boughs with fewer than three samples get none.
            const int count = static_cast<int>(samples.size() / 3);
            for (int i = 0; i < count; ++i) {
                const auto index = static_cast<std::size_t>(
                    random.Uniform(0, static_cast<double>(samples.size() - 1)));
                const Sample& sample = samples[index];
                // Scattered up to 26 pixels across the bough, plus up to 6 pixels of jitter on
                // each axis.
                const QPointF spot = sample.point + sample.normal * random.Uniform(-26, 26) +
                                     QPointF(random.Uniform(-6, 6), random.Uniform(-6, 6));
                Leaf leaf = MakeLeaf(random, spot, random.Uniform(0, 360), 12, 22);
                // The colour drawn by MakeLeaf is replaced with a paler, duller green, but its
                // draws still advance the random source.
                leaf.color = QColor::fromHsv(static_cast<int>(random.Uniform(80, 150)),
                                             static_cast<int>(random.Uniform(90, 170)),
                                             static_cast<int>(random.Uniform(110, 190)));
                PaintLeaf(painter, leaf);
            }
        }
    }
    // Blurred and laid down at 55% opacity, so the canopy reads as depth behind the sharp leaves.
    Blur(canopy, 1);
    QPainter painter(&layer);
    painter.setOpacity(0.55);
    painter.drawImage(0, 0, canopy);
}

void PaintLeaves(QImage& layer, std::span<const Leaf> leaves, int darkening)
{
    // All the shapes are gathered into one winding path, giving one shadow for the whole set, so
    // overlapping leaves do not darken their shadow twice.
    QPainterPath shadow;
    shadow.setFillRule(Qt::WindingFill);
    for (const Leaf& leaf : leaves) {
        shadow.addPath(LeafTransform(leaf).map(LeafShape(leaf.length, leaf.width, leaf.bend)));
    }
    PaintShadow(layer, shadow, QPointF(2.5, 3.5), 2, QColor(30, 20, 30, 80));
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each leaf is copied so the darkening does not touch the caller's leaves; a darkening of 100
    // leaves the colour unchanged.
    for (Leaf leaf : leaves) {
        leaf.color = leaf.color.darker(darkening);
        PaintLeaf(painter, leaf);
    }
}

void PaintNamedLeaf(QImage& layer, const NamedLeaf& named)
{
    const QString name = QString::fromUtf8(named.name);
    const QPainterPath text = CentredTextPath(name, CalligraphyFont(14, true));
    const QRectF ink = text.boundingRect();
    // The leaf is sized to the text: 24 pixels longer than the ink is wide, 10 pixels wider than
    // it is tall, and straight.
    Leaf leaf{named.stalk, named.degrees,       ink.width() + 24, ink.height() + 10,
              0,           QColor(150, 200, 90)};
    PaintLeaves(layer, std::span<const Leaf>(&leaf, 1), 100);
    const qreal radians = named.degrees * M_PI / 180;
    // The text is centred 52% of the way along the leaf.
    const QPointF middle =
        named.stalk + QPointF(std::cos(radians), std::sin(radians)) * leaf.length * 0.52;
    qreal upright = named.degrees;
    // Folds the angle into the range -90 to 90 so the letters are never upside down: 150 becomes
    // -30, and -120 becomes 60.
    while (upright > 90) {
        upright -= 180;
    }
    while (upright < -90) {
        upright += 180;
    }
    QTransform place;
    place.translate(middle.x(), middle.y());
    place.rotate(upright);
    PaintLettering(layer, place.map(text), QColor(70, 22, 40), QColor(236, 250, 210, 210), 2.5);
}

} // namespace artwork::tree
