// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The application icon file.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace artwork {

// Writes the icon file with its eight images in this order: 48, 32 and 16
// pixels at 8 bits with a 256-colour palette and a 1-bit mask; 48, 32 and 16
// at 32 bits with alpha; then 24 at 8 bits and 24 at 32 bits. `draw` paints
// the icon at one size. Throws std::runtime_error if the file cannot be written.
void WriteIco(const QString& path, const std::function<QImage(int size)>& draw);

} // namespace artwork
