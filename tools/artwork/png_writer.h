// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// PNG files for the pictures drawn for high-density screens and for the desktop's icon theme.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Writes `picture` as a PNG at the strongest compression: RGB when every pixel is opaque,
// otherwise RGB with an alpha channel that keeps the soft edges as drawn. Throws
// std::runtime_error if the file cannot be written.
void WritePng(const QString& path, const QImage& picture);

} // namespace artwork
