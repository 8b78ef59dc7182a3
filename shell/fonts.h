// The program's fonts are designed as "MS Sans Serif" with the Arabic
// character set. Every window shows them in one face installed with the
// program, Lateef (SIL, under the Open Font License, so that it may be
// embedded in the program where the platform has no package for it), on
// every platform, so that the windows look the same on every machine.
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

// Makes the design face available where the system does not have it: built
// into the program on Windows (fonts_embedded.cpp), the system's own elsewhere
// (fonts_system.cpp). Call once after the application object exists.
void InstallApplicationFonts();

// Registers the mapping; call once after the application object exists.
void InstallFontSubstitutes();

// The design font at a size in points, regular weight, nothing else set.
QFont DesignFont(float pointSize);

} // namespace qelvaran
