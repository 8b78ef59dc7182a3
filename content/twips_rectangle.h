// A rectangle as the windows are designed: Left, Top, Width and Height in
// twips, whole numbers at 15 twips per pixel.
#pragma once

namespace qelvaran {

inline constexpr int DesignTwipsPerPixel = 15;

struct TwipsRectangle {
    int Left, Top, Width, Height;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
};

} // namespace qelvaran
