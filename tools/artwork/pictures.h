// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The drawings behind every asset file of the program.
//
// Each function paints one picture at its exact pixel size and returns it as
// QImage::Format_ARGB32_Premultiplied. Alpha 0 means "transparent" (the GIF
// transparent index); partly transparent edge pixels are finished by the file
// writers, which blend them over the tree picture beneath the control's place
// in the main window and then decide opaque or transparent. Pictures that are
// stored opaque (tree, Enter picture, banner) have alpha 255 everywhere.
//
// Every picture is drawn at a scale: 1 for the files shown on ordinary screens, 2 for their
// twins on high-density screens. The drawings work in pixels of the 1x picture whatever
// the scale; at scale 2 the picture has twice the pixels each way (and a device pixel
// ratio of 2), so the same drawing comes out in finer detail, not enlarged.
//
// Everything here is deterministic: fixed seeds, no clock, no machine state.
#pragma once

#include "tools/artwork/places.h"

#include <QImage>
#include <QRect>

namespace artwork {

// The main window's pictures, each at the size of its place below.

// Main window background, opaque. Rows 530 to 634 are plain sky.
QImage DrawTreePicture(int scale);

// Main window picture buttons and the placeholder lid; transparent around the shape.
QImage DrawPlaceholderPanel(int scale);
QImage DrawEnlargePicture(int scale);     // "تكبير"
QImage DrawShrinkPicture(int scale);      // "تصغير"
QImage DrawInformationPicture(int scale); // "معلومات"
QImage DrawExitPicture(int scale);        // "خروج", last three columns transparent

// Introduction window's Enter picture, 92 x 58, opaque.
QImage DrawEnterPicture(int scale);

// Information window's credit banner, 380 x 156, opaque.
QImage DrawCreditBanner(int scale);

// The application icon at one of its sizes in pixels: 16, 24, 32 and 48 for the icon
// file, 64, 128 and 256 for the desktop's icon theme; soft alpha edges.
QImage DrawAppIcon(int size);

// Where each main window picture sits, in pixels of the client area (and of the
// tree picture, which starts at the client area's top-left corner); the markers'
// places are in markers.h.
inline constexpr QRect TreeRect = Form1Place(qelvaran::Form1Image::Image1);
inline constexpr QRect PlaceholderRect = Form1Place(qelvaran::Form1Image::Image2);
inline constexpr QRect EnlargeRect = Form1Place(qelvaran::Form1Image::Image3);
inline constexpr QRect ShrinkRect = Form1Place(qelvaran::Form1Image::Image4);
inline constexpr QRect InformationRect = Form1Place(qelvaran::Form1Image::Image5);
inline constexpr QRect ExitRect = Form1Place(qelvaran::Form1Image::Image6);

} // namespace artwork
