// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A rectangle as the windows are designed: Left, Top, Width and Height in
// twips, whole numbers at 15 twips per pixel.
#pragma once

namespace qelvaran {

inline constexpr int DesignTwipsPerPixel = 15;

struct TwipsRectangle {
    int Left, Top, Width, Height;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
};

// A designed rectangle in the pixels it is drawn for, at the design's 15
// twips per pixel: the pictures are drawn to these sizes.
struct PixelRectangle {
    int Left, Top, Width, Height;
};

constexpr PixelRectangle DesignPixels(const TwipsRectangle& twips)
{
    return {twips.Left / DesignTwipsPerPixel, twips.Top / DesignTwipsPerPixel,
            twips.Width / DesignTwipsPerPixel, twips.Height / DesignTwipsPerPixel};
}

} // namespace qelvaran
