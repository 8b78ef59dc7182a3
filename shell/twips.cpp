// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/twips.h"

#include "content/twips_rectangle.h"

#include <QRect>
#include <QWidget>
#include <cmath>

namespace qelvaran {

namespace {

// The ratio the windows are designed at, kept on every screen.
constexpr auto TwipsPerLogicalPixel = static_cast<float>(DesignTwipsPerPixel);

} // namespace

std::int32_t RoundHalfToEven(float value)
{
    // Explicit rather than std::lrint, which follows whatever rounding mode is set.
    const float lower = std::floor(value);
    const float fraction = value - lower;
    auto result = static_cast<std::int32_t>(lower);
    if (fraction > 0.5f || (fraction == 0.5f && (result % 2) != 0))
        ++result;
    return result;
}

float TwipsPerPixelX(const QWidget& /*widget*/)
{
    return TwipsPerLogicalPixel;
}

float TwipsPerPixelY(const QWidget& /*widget*/)
{
    return TwipsPerLogicalPixel;
}

QRect TwipsToPixels(const QWidget& widget, float left, float top, float width, float height)
{
    const float x = TwipsPerPixelX(widget);
    const float y = TwipsPerPixelY(widget);
    return QRect(RoundHalfToEven(left / x), RoundHalfToEven(top / y), RoundHalfToEven(width / x),
                 RoundHalfToEven(height / y));
}

QRect TwipsToPixels(const QWidget& widget, const TwipsRectangle& twips)
{
    return TwipsToPixels(widget, float(twips.Left), float(twips.Top), float(twips.Width),
                         float(twips.Height));
}

} // namespace qelvaran
