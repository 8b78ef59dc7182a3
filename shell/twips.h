// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Geometry in twips, the unit every window and control is designed in.
//
// A twip is 1/1440 inch; at the usual 96 dots per inch one pixel is 15 twips.
// The program keeps that ratio on every screen and under every setting: one
// logical (device-independent) pixel of the toolkit is 15 twips. The toolkit's
// device pixel ratio carries the screen's scale (125 %, 200 %), so a window
// and its pictures grow together, and every designed rectangle, a whole
// number of pixels at 15 twips each, stays exact. A font density set without
// the toolkit's scaling (QT_FONT_DPI, Xft.dpi with QT_ENABLE_HIGHDPI_SCALING=0)
// changes no geometry: the pictures could not follow it, so the window is the
// 100 % window there (shell/fonts.h keeps its text in proportion).
//
// Window geometry and the screen's size are single-precision values, and the
// conversions to pixels round half to even. Where positions count from, and
// the monitors' edges, are shell/monitors.h's.
#pragma once

#include <cstdint>

class QRect;
class QWidget;

namespace qelvaran {

struct TwipsRectangle;

// Rounds to the nearest integer, a half going to the even neighbour.
std::int32_t RoundHalfToEven(float value);

// Twips per logical pixel of the screen the widget is on: 15 on every screen.
float TwipsPerPixelX(const QWidget& widget);
float TwipsPerPixelY(const QWidget& widget);

// A rectangle given in twips (left, top, width, height), in logical pixels.
QRect TwipsToPixels(const QWidget& widget, float left, float top, float width, float height);
QRect TwipsToPixels(const QWidget& widget, const TwipsRectangle& twips);

} // namespace qelvaran
