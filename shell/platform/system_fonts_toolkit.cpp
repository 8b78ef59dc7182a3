// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The families of a system whose font service the toolkit's own font
// database reads (Windows): that database answers.
#include "shell/platform/system_fonts.h"

#include <QFontDatabase>

namespace qelvaran {

bool SystemHasFontFamily(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

} // namespace qelvaran
