// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Uncompressed 24-bit BMP files.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Writes the opaque `picture` as a BMP: 40-byte information header, 24 bits
// per pixel, no compression, rows bottom-up. Throws std::runtime_error if the
// file cannot be written.
void WriteBmp(const QString& path, const QImage& picture);

} // namespace artwork
