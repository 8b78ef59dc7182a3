// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The middle lines of the tree's wood and the shapes built around them.
#pragma once

#include <QPainterPath>
#include <QPointF>

#include <span>
#include <vector>

namespace artwork::tree {

// A point of a branch's middle line and the branch's width there.
struct Knot {
    qreal x;
    qreal y;
    qreal width;
};

using Branch = std::vector<Knot>;

// A point along a branch's smoothed middle line, with the unit normal and the width there.
struct Sample {
    QPointF point;
    QPointF normal;
    qreal width;
};

using BranchSamples = std::vector<Sample>;

// Samples about every 1.5 pixels along a smooth curve through each branch's knots.
std::vector<BranchSamples> SampleBranches(std::span<const Branch> branches);

// The outline of a branch at `widthFactor` of its width, shifted toward the light by
// `shift` of its width: nested outlines shade the wood like a lit cylinder.
QPainterPath BranchOutline(const BranchSamples& samples, qreal widthFactor, qreal shift);

// The direction of growth at a sample, in degrees clockwise from the x axis.
qreal Heading(const Sample& sample);

} // namespace artwork::tree
