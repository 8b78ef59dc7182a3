// The drawings behind every asset file of the program.
//
// Each function paints one picture at its exact pixel size and returns it as
// QImage::Format_ARGB32_Premultiplied. Alpha 0 means "transparent" (the GIF
// transparent index); partly transparent edge pixels are finished by the file
// writers, which blend them over the tree picture beneath the control's place
// in the main window and then decide opaque or transparent. Pictures that are
// stored opaque (tree, Enter picture, banner) have alpha 255 everywhere.
//
// Everything here is deterministic: fixed seeds, no clock, no machine state.
#pragma once

#include <QImage>
#include <QRect>

namespace artwork {

// Main window background, 753 x 635, opaque. Rows 530 to 634 are plain sky.
QImage DrawTreePicture();

// Main window picture buttons and the placeholder lid; transparent around the shape.
QImage DrawPlaceholderPanel();   // 209 x 166
QImage DrawEnlargePicture();     // 116 x 80, "تكبير"
QImage DrawShrinkPicture();      // 116 x 80, "تصغير"
QImage DrawInformationPicture(); // 116 x 80, "معلومات"
QImage DrawExitPicture();        // 68 x 166, "خروج", last three columns transparent

// Introduction window's Enter picture, 92 x 58, opaque.
QImage DrawEnterPicture();

// Information window's credit banner, 380 x 156, opaque.
QImage DrawCreditBanner();

// The application icon at one of its sizes (16, 24, 32 or 48), soft alpha edges.
QImage DrawAppIcon(int size);

// Where each main window picture sits, in pixels of the client area (and of the
// tree picture, which starts at the client area's top-left corner).
inline constexpr QRect PlaceholderRect{536, 184, 209, 166};
inline constexpr QRect EnlargeRect{568, 280, 116, 80};
inline constexpr QRect ShrinkRect{472, 280, 116, 80};
inline constexpr QRect InformationRect{64, 272, 116, 80};
inline constexpr QRect ExitRect{688, 336, 68, 166};

} // namespace artwork
