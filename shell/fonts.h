// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program's fonts are designed as "MS Sans Serif" with the Arabic
// character set. Every window shows them in one face, Lateef (SIL, under the
// Open Font License, which allows building it into the program), on every
// platform, so that the windows look the same on every machine.
//
// The face was chosen by measuring the introduction's 14 lines in the
// introduction window's box at 13.5 points (tools/faces measures a face):
// in Lateef they wrap into 16 screen lines that end at row 437, above the
// Enter picture at row 464, with the box's own line height and at least 7 px
// between the vowel marks of one line and the letters of the next. The
// wider or taller faces tried end below the picture's top (Noto Naskh Arabic
// UI at row 530, Scheherazade at 501, Amiri at 613). At the list's 9.75
// points its widest label is 102 px in a text column of 139 px, where the
// Noto faces need 154 px or more. No window needs metrics of its own.
#pragma once

#include <QFont>

namespace qelvaran {

inline constexpr char DesignFontFamily[] = "MS Sans Serif";
// The face the design font is shown in.
inline constexpr char DesignFace[] = "Lateef";

// Sets up the program's fonts; call once after the application object exists,
// before the first window:
// - the design face: the system's own where it has one (Debian's
//   fonts-sil-lateef, a dependency of the package), else the copy built into
//   the program, registered for this run only (nothing is installed);
// - "MS Sans Serif" mapped to the design face and its stand-ins;
// - the style's measures (scroll bars, frames, margins) taken at 96 dots per
//   inch like the program's points (see ToolkitPointSize), so that a font
//   density without the toolkit's scaling leaves every window its 100 % self.
void SetUpFonts();

// Registers a face, the contents of a font file, for this run; says on the
// logging category qelvaran.fonts when the toolkit cannot read it (the name
// tells which face). Returns whether the face was registered.
bool RegisterFace(const QByteArray& face, const QString& name);

// The design font at a size in points, regular weight, nothing else set.
QFont DesignFont(float pointSize);

// The program's sizes in points are meant at 96 dots per inch, the density
// its twips are drawn for (13.5 points are 18 logical pixels), as its windows
// and pictures are. Where the toolkit converts points at another font density
// without scaling the windows (QT_FONT_DPI or Xft.dpi with the toolkit's own
// scaling off, 72 on macOS), text at the same points would outgrow its boxes.
// So the toolkit is given the points that come out at the design's pixels,
// and a size read back from the toolkit goes through the same ratio the other
// way. The density is the primary screen's, the one the toolkit itself
// resolves fonts with before a window is shown.
double ToolkitPointSize(float designPoints);
float DesignPointSize(double toolkitPoints);

} // namespace qelvaran
