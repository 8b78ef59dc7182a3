// The tree: a trunk rising from the ground between the glass boxes, branches reaching left,
// up and right to the prophets' flowers, bark, leaves, leaves lettered with further names,
// and three small flowers on the branch toward the emblem.
#include "tree_common.h"
#include "tree_flowers.h"
#include "tree_parts.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace artwork::tree {
namespace {

// A point of a branch's middle line and the branch's width there.
struct Knot {
    qreal x;
    qreal y;
    qreal width;
};

using Branch = std::vector<Knot>;

// The trunk and, from the foot, the roots over the ground; then the boughs, each starting
// inside the wood it grows from.
const std::vector<Branch> kTrunkAndRoots = {
    {{340, 552, 84},
     {340, 500, 80},
     {340, 440, 80},
     {340, 385, 78},
     {339, 340, 64},
     {340, 300, 52},
     {342, 262, 42},
     {344, 228, 33},
     {338, 190, 27},
     {335, 152, 22},
     {340, 112, 18},
     {352, 74, 13},
     {366, 44, 9},
     {374, 28, 6}},
    {{322, 505, 24}, {292, 514, 13}, {262, 521, 7}, {236, 530, 3}},
    {{358, 505, 24}, {390, 513, 13}, {418, 519, 7}, {442, 530, 3}},
    {{330, 518, 18}, {308, 530, 9}, {292, 542, 4}},
    {{352, 518, 18}, {376, 531, 9}, {392, 543, 4}},
};

const std::vector<Branch> kBoughs = {
    // Lot
    {{330, 352, 24}, {300, 333, 17}, {268, 314, 11}, {243, 300, 8}, {226, 292, 5}},
    // Job and Dhu al-Kifl
    {{324, 292, 28},
     {286, 262, 20},
     {236, 244, 15},
     {182, 242, 12},
     {130, 251, 9},
     {89, 256, 7},
     {64, 237, 5},
     {53, 223, 4},
     {42, 210, 3}},
    // Jonah and David, the great left bough
    {{333, 218, 26},
     {292, 178, 19},
     {245, 148, 16},
     {196, 126, 13},
     {150, 115, 11},
     {112, 108, 9},
     {72, 114, 7},
     {36, 123, 5},
     {18, 128, 3}},
    // Aaron and Elijah
    {{262, 158, 12}, {248, 122, 9}, {237, 82, 7}, {233, 50, 5}, {235, 20, 4}, {238, 8, 3}},
    // Solomon and Jesus
    {{192, 126, 10}, {168, 100, 8}, {145, 76, 6}, {150, 52, 5}, {162, 30, 4}, {172, 16, 3}},
    // Zechariah and John
    {{112, 110, 8}, {78, 84, 6}, {45, 57, 5}, {58, 36, 4}, {77, 20, 3}, {92, 9, 2.5}},
    // Elisha
    {{339, 124, 11}, {318, 82, 8}, {300, 48, 6}, {290, 21, 4}, {285, 8, 3}},
    // Isaac
    {{339, 198, 10}, {326, 187, 7}, {318, 178, 5}},
    // Ishmael and on toward the emblem
    {{343, 214, 16},
     {364, 188, 12},
     {379, 168, 9},
     {410, 154, 8},
     {460, 140, 7},
     {520, 120, 5.5},
     {580, 102, 4.5},
     {630, 86, 3.5},
     {650, 80, 3}},
    // Hud and Salih
    {{362, 304, 26},
     {396, 288, 17},
     {424, 279, 13},
     {470, 264, 10},
     {515, 265, 8},
     {547, 272, 6},
     {574, 277, 4}},
    // Shu'ayb
    {{478, 264, 8}, {524, 236, 7}, {574, 208, 5.5}, {610, 194, 4.5}, {630, 189, 4}, {656, 184, 3}},
    // Twigs that carry leaves into the open spaces
    {{246, 150, 8}, {222, 176, 6}, {196, 196, 4}, {170, 206, 3}},
    {{182, 242, 8}, {160, 222, 6}, {130, 196, 4}, {104, 178, 3}},
    {{410, 154, 6}, {428, 120, 4.5}, {446, 84, 3.5}, {452, 62, 2.5}},
    {{470, 264, 7}, {458, 236, 5}, {440, 214, 3.5}},
    {{520, 120, 4.5}, {540, 84, 3.5}, {548, 56, 2.5}},
    {{172, 118, 6}, {170, 135, 4.5}, {168, 150, 3}},
    {{490, 132, 4.5}, {496, 148, 3.5}, {500, 160, 2.5}},
};

// A leaf lettered with a name that belongs on the tree: a revealed book or a virtue.
struct NamedLeaf {
    QPointF stalk;
    qreal degrees;
    const char* name;
};

const NamedLeaf kNamedLeaves[] = {
    {{170, 206}, 192, "التوراة"},     {{104, 178}, 168, "الصبر"},  {{196, 196}, 8, "الإنجيل"},
    {{262, 250}, 196, "صحف إبراهيم"}, {{168, 150}, 8, "الزبور"},   {{440, 214}, 350, "التقوى"},
    {{452, 62}, 8, "القرآن"},         {{548, 56}, 350, "الإيمان"}, {{500, 160}, 12, "الإحسان"},
};

const QPointF kLight = QPointF(-0.6, -0.8);

struct Sample {
    QPointF point;
    QPointF normal;
    qreal width;
};

QPointF KnotPoint(const Knot& knot) {
    return {knot.x, knot.y};
}

QPointF Normalised(QPointF v) {
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

qreal Dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

// Samples about every 1.5 pixels along a Catmull-Rom curve through the knots.
std::vector<Sample> SampleBranch(const Branch& knots) {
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
    std::vector<Sample> samples;
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const QPointF a = 2 * p1, b = p2 - p0, c = 2 * p0 - 5 * p1 + 4 * p2 - p3,
                      d = -p0 + 3 * p1 - 3 * p2 + p3;
        const int steps = std::max(2, static_cast<int>(std::ceil(QLineF(p1, p2).length() / 1.5)));
        const bool last = i + 2 == count;
        for (int s = 0; s < steps + (last ? 1 : 0); ++s) {
            const qreal t = static_cast<qreal>(s) / steps;
            const QPointF point = 0.5 * (a + b * t + c * t * t + d * t * t * t);
            const QPointF tangent = Normalised(0.5 * (b + 2 * c * t + 3 * d * t * t));
            const qreal width = knots[i].width + (knots[i + 1].width - knots[i].width) * t;
            samples.push_back({point, QPointF(-tangent.y(), tangent.x()), width});
        }
    }
    return samples;
}

// Half a circle of points around `centre`, from `from` turning through `through`.
void AddCap(QPolygonF& outline, QPointF centre, QPointF from, QPointF through, qreal radius) {
    for (int k = 1; k < 8; ++k) {
        const qreal angle = M_PI * k / 8;
        outline << centre + (from * std::cos(angle) + through * std::sin(angle)) * radius;
    }
}

// The outline of a branch at `widthFactor` of its width, shifted toward the light by
// `shift` of its width: nested outlines shade the wood like a lit cylinder.
QPainterPath BranchOutline(const std::vector<Sample>& samples, qreal widthFactor, qreal shift) {
    QPolygonF left, right;
    std::vector<QPointF> centres;
    for (const Sample& sample : samples) {
        const QPointF centre =
            sample.point + sample.normal * Dot(sample.normal, kLight) * shift * sample.width;
        const qreal half = sample.width * widthFactor / 2;
        left << centre + sample.normal * half;
        right << centre - sample.normal * half;
        centres.push_back(centre);
    }
    const Sample& first = samples.front();
    const Sample& last = samples.back();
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

std::vector<std::vector<Sample>> SampleAll(std::span<const Branch> branches) {
    std::vector<std::vector<Sample>> all;
    for (const Branch& branch : branches) {
        all.push_back(SampleBranch(branch));
    }
    return all;
}

void FillOutlines(QImage& layer, const std::vector<std::vector<Sample>>& branches,
                  qreal widthFactor, qreal shift, QColor color) {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& samples : branches) {
        painter.fillPath(BranchOutline(samples, widthFactor, shift), color);
    }
}

// Fine strokes along the grain, dark furrows and pale ridges, and a few knots on the trunk.
void PaintBark(QPainter& painter, const std::vector<std::vector<Sample>>& branches) {
    Random random(4409);
    for (const auto& samples : branches) {
        qreal area = 0;
        for (const Sample& sample : samples) {
            area += sample.width * 1.5;
        }
        const int strokes = static_cast<int>(area / 14);
        for (int i = 0; i < strokes; ++i) {
            const auto index = static_cast<std::size_t>(random.Uniform(0, samples.size() - 1));
            const Sample& sample = samples[index];
            const QPointF tangent(sample.normal.y(), -sample.normal.x());
            const QPointF start =
                sample.point + sample.normal * random.Uniform(-0.48, 0.48) * sample.width;
            const qreal length = random.Uniform(0.3, 1.0) * std::min(18.0, 3 + sample.width * 0.4);
            const QPointF bend = sample.normal * random.Uniform(-0.8, 0.8);
            QPainterPath stroke;
            stroke.moveTo(start);
            stroke.quadTo(start + tangent * length * 0.5 + bend, start + tangent * length);
            const bool furrow = random.Chance(0.62);
            const QColor color = furrow ? QColor(40, 20, 8, int(random.Uniform(70, 150)))
                                        : QColor(226, 176, 120, int(random.Uniform(40, 100)));
            painter.setPen(QPen(color, random.Uniform(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stroke);
        }
    }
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

// Brown wood with a lit side, a soft highlight and bark.
void PaintWood(QImage& layer, const std::vector<std::vector<Sample>>& branches) {
    QImage wood = NewLayer();
    FillOutlines(wood, branches, 1.0, 0.0, QColor(66, 36, 16));
    QImage shading = NewLayer();
    FillOutlines(shading, branches, 0.82, 0.1, QColor(112, 66, 32));
    FillOutlines(shading, branches, 0.5, 0.22, QColor(150, 96, 52));
    FillOutlines(shading, branches, 0.16, 0.32, QColor(204, 152, 98));
    Blur(shading, 2);
    QPainter painter(&wood);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, shading);
    PaintBark(painter, branches);
    painter.end();
    QPainter onto(&layer);
    onto.drawImage(0, 0, wood);
}

struct Leaf {
    QPointF stalk;
    qreal degrees;
    qreal length;
    qreal width;
    qreal bend;
    QColor color;
};

QPainterPath LeafShape(qreal length, qreal width, qreal bend) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.22, -width * 0.62 + bend * 0.4, length * 0.7, -width * 0.5 + bend,
                 length, bend);
    leaf.cubicTo(length * 0.7, width * 0.5 + bend, length * 0.22, width * 0.62 + bend * 0.4, 0, 0);
    leaf.closeSubpath();
    return leaf;
}

QTransform LeafTransform(const Leaf& leaf) {
    QTransform transform;
    transform.translate(leaf.stalk.x(), leaf.stalk.y());
    transform.rotate(leaf.degrees);
    return transform;
}

void PaintLeaf(QPainter& painter, const Leaf& leaf) {
    painter.save();
    painter.setTransform(LeafTransform(leaf), true);
    const QPainterPath shape = LeafShape(leaf.length, leaf.width, leaf.bend);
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
    midrib.moveTo(-2, 0);
    midrib.quadTo(leaf.length * 0.5, leaf.bend * 0.6, leaf.length * 0.93, leaf.bend * 0.95);
    painter.drawPath(midrib);
    painter.setPen(QPen(WithAlpha(vein, 95), 0.5, Qt::SolidLine, Qt::RoundCap));
    for (int k = 1; k <= 3; ++k) {
        const qreal x = leaf.length * (0.18 + 0.2 * k);
        const qreal y = leaf.bend * (x / leaf.length);
        painter.drawLine(QPointF(x - leaf.length * 0.12, y), QPointF(x, y - leaf.width * 0.34));
        painter.drawLine(QPointF(x - leaf.length * 0.12, y), QPointF(x, y + leaf.width * 0.34));
    }
    painter.restore();
}

QColor LeafColour(Random& random, qreal shade) {
    const int hue = static_cast<int>(random.Uniform(68, 140));
    const int saturation = static_cast<int>(random.Uniform(130, 230));
    const int value = static_cast<int>(random.Uniform(95, 200) * shade);
    return QColor::fromHsv(hue, saturation, std::min(255, value));
}

Leaf MakeLeaf(Random& random, QPointF stalk, qreal degrees, qreal shortest, qreal longest) {
    const qreal length = random.Uniform(shortest, longest);
    return {stalk,
            degrees,
            length,
            length * random.Uniform(0.34, 0.5),
            random.Uniform(-2.5, 2.5),
            LeafColour(random, 1.0)};
}

qreal Heading(const Sample& sample) {
    return std::atan2(-sample.normal.x(), sample.normal.y()) * 180 / M_PI;
}

// Leaves close along every bough, pointing on toward its tip, small sprays here and there,
// and a tuft at the tip.
std::vector<Leaf> GrowLeaves(const std::vector<std::vector<Sample>>& boughs) {
    Random random(5507);
    std::vector<Leaf> leaves;
    for (const auto& samples : boughs) {
        qreal side = 1.0;
        qreal untilNext = random.Uniform(2, 6);
        for (const Sample& sample : samples) {
            untilNext -= 1.5;
            if (untilNext > 0 || sample.width > 24) {
                continue;
            }
            untilNext = random.Uniform(3.0, 5.5);
            side = -side;
            const QPointF edge = sample.point - side * sample.normal * sample.width * 0.35;
            const qreal heading = Heading(sample);
            leaves.push_back(
                MakeLeaf(random, edge, heading + side * random.Uniform(25, 75), 12, 21));
            if (random.Chance(0.3)) {
                const QPointF other = sample.point + side * sample.normal * sample.width * 0.35;
                leaves.push_back(
                    MakeLeaf(random, other, heading - side * random.Uniform(25, 75), 11, 19));
            }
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
        const qreal heading = Heading(samples.back());
        for (int k = -3; k <= 3; ++k) {
            leaves.push_back(MakeLeaf(random, samples.back().point,
                                      heading + k * 24 + random.Uniform(-8, 8), 13, 21));
        }
    }
    return leaves;
}

// Muted leaves scattered around the boughs, softened as if further back: the depth of the
// crown behind the branches.
void PaintCanopy(QImage& layer, const std::vector<std::vector<Sample>>& boughs) {
    Random random(6619);
    QImage canopy = NewLayer();
    {
        QPainter painter(&canopy);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& samples : boughs) {
            const int count = static_cast<int>(samples.size() / 3);
            for (int i = 0; i < count; ++i) {
                const auto index = static_cast<std::size_t>(random.Uniform(0, samples.size() - 1));
                const Sample& sample = samples[index];
                const QPointF spot = sample.point + sample.normal * random.Uniform(-26, 26) +
                                     QPointF(random.Uniform(-6, 6), random.Uniform(-6, 6));
                Leaf leaf = MakeLeaf(random, spot, random.Uniform(0, 360), 12, 22);
                leaf.color = QColor::fromHsv(static_cast<int>(random.Uniform(80, 150)),
                                             static_cast<int>(random.Uniform(90, 170)),
                                             static_cast<int>(random.Uniform(110, 190)));
                PaintLeaf(painter, leaf);
            }
        }
    }
    Blur(canopy, 1);
    QPainter painter(&layer);
    painter.setOpacity(0.55);
    painter.drawImage(0, 0, canopy);
}

void PaintLeaves(QImage& layer, std::span<const Leaf> leaves, qreal shade) {
    QPainterPath shadow;
    shadow.setFillRule(Qt::WindingFill);
    for (const Leaf& leaf : leaves) {
        shadow.addPath(LeafTransform(leaf).map(LeafShape(leaf.length, leaf.width, leaf.bend)));
    }
    PaintShadow(layer, shadow, QPointF(2.5, 3.5), 2, QColor(30, 20, 30, 80));
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Leaf leaf : leaves) {
        leaf.color = leaf.color.darker(static_cast<int>(100 / shade));
        PaintLeaf(painter, leaf);
    }
}

// A broad pale leaf whose lettering reads upright whichever way the leaf points.
void PaintNamedLeaf(QImage& layer, const NamedLeaf& named) {
    const QString name = QString::fromUtf8(named.name);
    const QPainterPath text = CentredTextPath(name, CalligraphyFont(14, true));
    const QRectF ink = text.boundingRect();
    Leaf leaf{named.stalk, named.degrees,       ink.width() + 24, ink.height() + 10,
              0,           QColor(150, 200, 90)};
    PaintLeaves(layer, std::span<const Leaf>(&leaf, 1), 1.0);
    const qreal radians = named.degrees * M_PI / 180;
    const QPointF middle =
        named.stalk + QPointF(std::cos(radians), std::sin(radians)) * leaf.length * 0.52;
    qreal upright = named.degrees;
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

void PaintSmallFlowers(QImage& layer) {
    PaintGoldenFlower(layer, {{462, 139}, 15, 14, 8});
    PaintWhiteFlower(layer, {{521, 119}, 13, 12, -10});
    PaintPinkFlower(layer, {{583, 101}, 8, 8, 20});
}

} // namespace

void PaintTree(QImage& canvas) {
    const auto trunk = SampleAll(kTrunkAndRoots);
    const auto boughs = SampleAll(kBoughs);
    auto wood = trunk;
    wood.insert(wood.end(), boughs.begin(), boughs.end());
    const std::vector<Leaf> leaves = GrowLeaves(boughs);
    const auto middle = leaves.begin() + static_cast<std::ptrdiff_t>(leaves.size() * 2 / 5);

    QImage layer = NewLayer();
    QPainterPath woodShape;
    woodShape.setFillRule(Qt::WindingFill);
    for (const auto& samples : wood) {
        woodShape.addPath(BranchOutline(samples, 1.0, 0.0));
    }
    PaintCanopy(layer, boughs);
    PaintShadow(layer, woodShape, QPointF(5, 6), 4, QColor(40, 20, 30, 100));
    PaintLeaves(layer, std::span<const Leaf>(leaves.begin(), middle), 1.25);
    PaintWood(layer, wood);
    PaintLeaves(layer, std::span<const Leaf>(middle, leaves.end()), 1.0);
    for (const NamedLeaf& named : kNamedLeaves) {
        PaintNamedLeaf(layer, named);
    }
    PaintSmallFlowers(layer);

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(PanelPath());
    painter.drawImage(0, 0, layer);
}

} // namespace artwork::tree
