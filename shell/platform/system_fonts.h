// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Which font families the system offers, asked before the first window.
//
// The toolkit's own font database answers by listing every face installed
// (hundreds on a desktop with the Noto fonts) the first time it is asked
// anything. A toolkit program has that done while its first window draws its
// first text; asked at start-up, it would make every launch wait for the
// whole list before any window shows. Where fontconfig is the system's font
// service (Linux and other X11 or Wayland desktops) fontconfig itself is
// asked for the one family (system_fonts_fontconfig.cpp), and the toolkit's
// database is left to fill when the first text needs it. Elsewhere (Windows)
// the toolkit's database is the system's answer (system_fonts_toolkit.cpp).
// CMake chooses.
#pragma once

#include <QString>

namespace qelvaran {

// Whether the system has a face of the family, by its name in any case; a
// face the system would show in its place does not count. Call once the
// application object exists.
bool SystemHasFontFamily(const QString& family);

} // namespace qelvaran
