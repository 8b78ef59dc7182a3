// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Baseline JPEG files for the opaque pictures.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Writes the opaque `picture` as a baseline JPEG: 8-bit YCbCr, no chroma
// subsampling, JFIF header at 72 dots per inch. Throws std::runtime_error if
// the file cannot be written.
void WriteJpeg(const QString& path, const QImage& picture);

} // namespace artwork
