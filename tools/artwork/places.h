// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Where the main window's pictures stand, in pixels of its client area, which
// are pixels of the tree picture too: the window's layout (content/
// window_layout.h) at 15 twips per pixel. Every picture is drawn at the size
// of its place, and everything painted to lie under a control (a flower under
// its marker, a glass box under the list) is painted at that control's place.
// And the files the pictures go into, named as the windows' layout and the
// twin rule (content/dense_twin.h) name them.
#pragma once

#include "content/dense_twin.h"
#include "content/window_layout.h"

#include <QRect>
#include <QString>

namespace artwork {

constexpr QRect PixelRect(const qelvaran::TwipsRectangle& twips)
{
    const qelvaran::PixelRectangle pixels = qelvaran::DesignPixels(twips);
    return {pixels.Left, pixels.Top, pixels.Width, pixels.Height};
}

constexpr QRect Form1Place(qelvaran::Form1Image image)
{
    return PixelRect(qelvaran::Form1Layout[image].Rectangle);
}

// Every rectangle of the layout falls on whole pixels, so the pictures can
// fill their controls exactly.
constexpr bool OnWholePixels()
{
    for (const qelvaran::ControlLayout& control : qelvaran::Form1Layout.Controls) {
        for (const int twips : {control.Rectangle.Left, control.Rectangle.Top,
                                control.Rectangle.Width, control.Rectangle.Height}) {
            if (twips % qelvaran::DesignTwipsPerPixel != 0)
                return false;
        }
    }
    return true;
}
static_assert(OnWholePixels(), "a control of the main window does not stand on whole pixels");

// The file a control shows: "Form1_Image7.gif".
inline QString PictureFile(const qelvaran::ControlLayout& control)
{
    return QString::fromLatin1(control.Picture.data(), qsizetype(control.Picture.size()));
}

// The name of its twin for high-density screens: "Form1_Image7@2x.png".
inline QString DenseFile(const qelvaran::ControlLayout& control)
{
    return QString::fromStdString(qelvaran::DenseTwinName(control.Picture));
}

inline QString Form1File(qelvaran::Form1Image image)
{
    return PictureFile(qelvaran::Form1Layout[image]);
}

inline QString Form1DenseFile(qelvaran::Form1Image image)
{
    return DenseFile(qelvaran::Form1Layout[image]);
}

} // namespace artwork
