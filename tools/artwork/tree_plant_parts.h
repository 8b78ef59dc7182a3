// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The pieces the tree is painted from: its wood and its leaves. Each paints onto a layer
// of the picture's size that the tree later lays over the panel.
#pragma once

#include "tools/artwork/tree_branches.h"

#include <QColor>
#include <QImage>
#include <QPointF>

#include <span>
#include <vector>

namespace artwork::tree {

// Brown wood with a lit side, a soft highlight and bark.
void PaintWood(QImage& layer, const std::vector<BranchSamples>& branches);

struct Leaf {
    QPointF stalk;
    qreal degrees;
    qreal length;
    qreal width;
    qreal bend;
    QColor color;
};

// Leaves close along every bough, pointing on toward its tip, small sprays here and there,
// and a tuft at each tip.
std::vector<Leaf> GrowLeaves(const std::vector<BranchSamples>& boughs);

// Muted leaves scattered around the boughs, softened as if further back: the depth of the
// crown behind the branches.
void PaintCanopy(QImage& layer, const std::vector<BranchSamples>& boughs);

// Leaves with their soft shadow; `darkening` above 100 darkens them (Qt's darker()).
void PaintLeaves(QImage& layer, std::span<const Leaf> leaves, int darkening);

// A leaf lettered with a name that belongs on the tree: a revealed book or a virtue.
struct NamedLeaf {
    QPointF stalk;
    qreal degrees;
    const char* name;
};

// A broad pale leaf whose lettering reads upright whichever way the leaf points.
void PaintNamedLeaf(QImage& layer, const NamedLeaf& named);

} // namespace artwork::tree
