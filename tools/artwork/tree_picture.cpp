// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The main window's background: a tree whose flowers carry the prophets' names, on a
// pastel panel between two glass boxes.
#include "tools/artwork/pictures.h"
#include "tools/artwork/tree_common.h"
#include "tools/artwork/tree_parts.h"

namespace artwork {

QImage DrawTreePicture(int scale)
{
    QImage canvas = tree::NewLayer(QSize(tree::kPictureWidth, tree::kPictureHeight), scale);
    tree::PaintSky(canvas);
    tree::PaintBackdrop(canvas);
    tree::PaintEmblemRays(canvas);
    tree::PaintGround(canvas);
    tree::PaintTree(canvas);
    tree::PaintPanelOutline(canvas);
    tree::PaintGlassBoxes(canvas);
    tree::PaintBaseLine(canvas);
    tree::PaintNamedFlowers(canvas);
    tree::PaintEmblem(canvas);
    return canvas;
}

} // namespace artwork
