// Geometry in twips, the unit every window and control is designed in.
//
// A twip is 1/1440 inch; at the usual 96 dots per inch one pixel is 15 twips.
// Window geometry and the screen's size are single-precision values, and the
// conversions to pixels round half to even.
#pragma once

#include <cstdint>

class QRect;
class QWidget;

namespace qelvaran {

// Rounds to the nearest integer, a half going to the even neighbour.
std::int32_t RoundHalfToEven(float value);

// Twips per pixel of the screen the widget is on (of the primary screen
// before it is shown), from the screen's logical density.
float TwipsPerPixelX(const QWidget& widget);
float TwipsPerPixelY(const QWidget& widget);

// The size of the whole screen the widget is on, in twips.
float ScreenWidthTwips(const QWidget& widget);
float ScreenHeightTwips(const QWidget& widget);

// A rectangle given in twips (left, top, width, height), in pixels of the
// widget's screen.
QRect TwipsToPixels(const QWidget& widget, float left, float top, float width, float height);

} // namespace qelvaran
