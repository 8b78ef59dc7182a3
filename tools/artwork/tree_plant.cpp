// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The tree: a trunk rising from the ground between the glass boxes, boughs reaching left,
// up and right to the prophets' flowers, leaves before and behind the wood, leaves lettered
// with further names, and three small flowers on the bough toward the emblem.
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_flowers.h"
#include "tools/artwork/tree_parts.h"
#include "tools/artwork/tree_plant_parts.h"

#include <QPainter>

#include <vector>

namespace artwork::tree {
namespace {

// The trunk and, from the foot, the roots over the ground; then the boughs, each starting
// inside the wood it grows from.
const std::vector<Branch>& TrunkAndRoots()
{
    static const std::vector<Branch> branches = {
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
    return branches;
}

const std::vector<Branch>& Boughs()
{
    static const std::vector<Branch> branches = {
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
        {{478, 264, 8},
         {524, 236, 7},
         {574, 208, 5.5},
         {610, 194, 4.5},
         {630, 189, 4},
         {656, 184, 3}},
        // Twigs that carry leaves into the open spaces
        {{246, 150, 8}, {222, 176, 6}, {196, 196, 4}, {170, 206, 3}},
        {{182, 242, 8}, {160, 222, 6}, {130, 196, 4}, {104, 178, 3}},
        {{410, 154, 6}, {428, 120, 4.5}, {446, 84, 3.5}, {452, 62, 2.5}},
        {{470, 264, 7}, {458, 236, 5}, {440, 214, 3.5}},
        {{520, 120, 4.5}, {540, 84, 3.5}, {548, 56, 2.5}},
        {{172, 118, 6}, {170, 135, 4.5}, {168, 150, 3}},
        {{490, 132, 4.5}, {496, 148, 3.5}, {500, 160, 2.5}},
    };
    return branches;
}

// Names that belong on the tree: the revealed books and virtues of faith.
const NamedLeaf kNamedLeaves[] = {
    {{170, 206}, 192, "التوراة"},     {{104, 178}, 168, "الصبر"},  {{196, 196}, 8, "الإنجيل"},
    {{262, 250}, 196, "صحف إبراهيم"}, {{168, 150}, 8, "الزبور"},   {{440, 214}, 350, "التقوى"},
    {{452, 62}, 8, "القرآن"},         {{548, 56}, 350, "الإيمان"}, {{500, 160}, 12, "الإحسان"},
};

// Leaves behind the wood are a shade darker.
constexpr int kBehindDarkening = 125;

// Two leaves in five grow behind the wood, the others before it.
void SplitLeaves(const std::vector<Leaf>& leaves, std::vector<Leaf>& behind,
                 std::vector<Leaf>& before)
{
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        (i % 5 < 2 ? behind : before).push_back(leaves[i]);
    }
}

QPainterPath WoodShape(const std::vector<BranchSamples>& wood)
{
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (const BranchSamples& samples : wood) {
        shape.addPath(BranchOutline(samples, 1.0, 0.0));
    }
    return shape;
}

void PaintSmallFlowers(QImage& layer)
{
    PaintGoldenFlower(layer, {{462, 139}, 15, 14, 8});
    PaintWhiteFlower(layer, {{521, 119}, 13, 12, -10});
    PaintPinkFlower(layer, {{583, 101}, 8, 8, 20});
}

} // namespace

void PaintTree(QImage& canvas)
{
    const std::vector<BranchSamples> boughs = SampleBranches(Boughs());
    std::vector<BranchSamples> wood = SampleBranches(TrunkAndRoots());
    wood.insert(wood.end(), boughs.begin(), boughs.end());
    std::vector<Leaf> behind, before;
    SplitLeaves(GrowLeaves(boughs), behind, before);

    QImage layer = NewLayer(canvas);
    PaintCanopy(layer, boughs);
    PaintShadow(layer, WoodShape(wood), QPointF(5, 6), 4, QColor(40, 20, 30, 100));
    PaintLeaves(layer, behind, kBehindDarkening);
    PaintWood(layer, wood);
    PaintLeaves(layer, before, 100);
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
