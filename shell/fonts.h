// The program's fonts are designed as "MS Sans Serif" with the Arabic
// character set. That face is not on a free desktop; it maps to a face that is
// installed with the program and shows Arabic well at the designed sizes, so
// the windows look the same on every machine.
#pragma once

#include <QFont>

namespace qelvaran {

inline constexpr char DesignFontFamily[] = "MS Sans Serif";
inline constexpr char DesignFace[] = "Noto Naskh Arabic UI";

// Registers the mapping; call once after the application object exists.
void InstallFontSubstitutes();

// The design font at a size in points, regular weight, nothing else set.
QFont DesignFont(float pointSize);

} // namespace qelvaran
