#include "topmost.h"

#include "form.h"
#include "twips.h"

namespace qelvaran {

PixelPlacement TopmostPlacement(const Form& window)
{
    const float perPixelX = TwipsPerPixelX(window);
    const float perPixelY = TwipsPerPixelY(window);
    return {RoundHalfToEven(window.leftTwips() / perPixelX),
            RoundHalfToEven(window.topTwips() / perPixelY),
            RoundHalfToEven(window.widthTwips() / perPixelX),
            RoundHalfToEven(window.heightTwips() / perPixelY)};
}

} // namespace qelvaran
