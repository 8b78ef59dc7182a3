// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// GIF89a files with one transparent colour, as the image controls draw them.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <span>

namespace artwork {

// The palette index that is never drawn; its palette entry is white.
inline constexpr int kGifTransparentIndex = 255;

// Writes `picture` as a GIF89a: one image, 256-colour global palette, index
// 255 transparent. A GIF pixel is either drawn or not, so partly transparent
// edge pixels are blended over `matte` (what lies beneath the picture where it
// is shown, the same size) and kept if at least half covered. Colours listed
// in `exactColours` are kept exactly. Throws std::runtime_error on failure.
void WriteGif(const QString& path, const QImage& picture, const QImage& matte,
              std::span<const QRgb> exactColours = {});

// The picture as the GIF will show it: every pixel fully opaque or fully
// transparent.
QImage FinishEdges(const QImage& picture, const QImage& matte);

} // namespace artwork
