// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Reduces a picture to a small palette for the GIF and ICO writers.
#pragma once

#include <QImage>
#include <QRgb>

#include <span>
#include <vector>

namespace artwork {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette; // opaque colours only
    std::vector<int> indices;  // row by row; kTransparentPixel where nothing is drawn
};

inline constexpr int kTransparentPixel = -1;

// `picture` must hold only fully transparent and fully opaque pixels. The
// palette gets at most `maxColours` entries and contains every colour of
// `exactColours`; pixels of exactly such a colour keep it (no dithering), so
// a pure red ring stays pure red.
IndexedPicture Quantise(const QImage& picture, int maxColours, std::span<const QRgb> exactColours);

} // namespace artwork
