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
// conversions to pixels round half to even.
//
// Every window position (Left, Top, a designed client area) counts from the
// top-left corner of the primary monitor, wherever the desktop puts that
// monitor among the others: a window designed at 20, 40 opens on the primary
// monitor even when a projector stands left of it or above it. Monitors left
// of or above the primary one have negative positions.
#pragma once

#include <cstdint>

class QPoint;
class QRect;
class QScreen;
class QWidget;

namespace qelvaran {

struct TwipsRectangle;

// Rounds to the nearest integer, a half going to the even neighbour.
std::int32_t RoundHalfToEven(float value);

// Twips per logical pixel of the screen the widget is on: 15 on every screen.
float TwipsPerPixelX(const QWidget& widget);
float TwipsPerPixelY(const QWidget& widget);

// The monitor the widget is on: the one the toolkit counts it as on (the
// monitor under its centre), the primary one before it has any.
const QScreen& ScreenOf(const QWidget& widget);

// The primary monitor's top-left corner in the toolkit's desktop
// coordinates, from which every window position counts.
QPoint PrimaryCorner();

// The size of the whole monitor the widget is on, in twips.
float ScreenWidthTwips(const QWidget& widget);
float ScreenHeightTwips(const QWidget& widget);

// The right and bottom edges of the monitor the widget is on, in twips
// counted from the primary monitor's corner: its origin plus its size. On
// the primary monitor they are its width and height.
float ScreenRightTwips(const QWidget& widget);
float ScreenBottomTwips(const QWidget& widget);

// A rectangle given in twips (left, top, width, height), in logical pixels.
QRect TwipsToPixels(const QWidget& widget, float left, float top, float width, float height);
QRect TwipsToPixels(const QWidget& widget, const TwipsRectangle& twips);

} // namespace qelvaran
