// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The toolkit is brought into the final state first, then the window manager
// is told directly where the platform has a call for it.
//
// Qt keeps its own record of a window's flags and visibility and acts on it:
// a widget it counts as hidden gets no paint or input events and is shown
// again (and re-placed) by the next show(), and a window without the
// stays-on-top flag could lose the band at Qt's next change of the window's
// flags. So the stays-on-top flag is set (Qt then asks for the band itself)
// and the window shown without activating it. The platform's own call that
// follows (SetWindowPos on Windows) changes nothing Qt disagrees with: it puts
// the window at the top of the band once more and at the placement read on
// entry, in the same device pixels Qt gave the window itself, and Qt learns
// the position and size from the window manager like any other move. (Given
// the toolkit's pixels on a scaled screen, a frameless window would shrink to
// a fraction of its drawing, with no frame whose limits Qt could enforce.)
#include "shell/topmost.h"

#include "shell/form.h"
#include "shell/monitors.h"
#include "shell/platform/native_topmost.h"
#include "shell/twips.h"

#include <QLoggingCategory>
#include <QScreen>

namespace qelvaran {

namespace {

Q_LOGGING_CATEGORY(lcTopmost, "qelvaran.topmost")

} // namespace

PixelPlacement TopmostPlacement(const Form& window)
{
    // Left, Top, Width and Height in the toolkit's pixels, as single-precision
    // values like the twips they come from; Left and Top on the toolkit's
    // desktop, not from the primary monitor's corner.
    const float perPixelX = TwipsPerPixelX(window);
    const float perPixelY = TwipsPerPixelY(window);
    const QPoint primary = PrimaryCorner();
    const float left = window.leftTwips() / perPixelX + static_cast<float>(primary.x());
    const float top = window.topTwips() / perPixelY + static_cast<float>(primary.y());
    const float width = window.widthTwips() / perPixelX;
    const float height = window.heightTwips() / perPixelY;

    // The screen whose scale the toolkit gives the window.
    const QScreen& screen = ScreenOf(window);
    const auto ratio = static_cast<float>(screen.devicePixelRatio());
    const auto cornerX = static_cast<float>(screen.geometry().x());
    const auto cornerY = static_cast<float>(screen.geometry().y());
    return {RoundHalfToEven(cornerX + (left - cornerX) * ratio),
            RoundHalfToEven(cornerY + (top - cornerY) * ratio), RoundHalfToEven(width * ratio),
            RoundHalfToEven(height * ratio)};
}

void ShowTopmost(Form& window, NativeTopmostCall placeAtTopOfBand)
{
    const PixelPlacement placement = TopmostPlacement(window);

    // Changing a window's flags re-places it by its outer frame; the window
    // keeps its client area where it was.
    const QRect clientArea = window.geometry();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.setGeometry(clientArea);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();

    // Read only now: the flag change may have given the window a new handle.
    void* const handle = reinterpret_cast<void*>(window.winId());
    const unsigned long error =
        placeAtTopOfBand(handle, placement.x, placement.y, placement.cx, placement.cy);
    if (error != 0)
        qCWarning(lcTopmost, "The window manager did not put the %s window on top (error %lu)",
                  window.metaObject()->className(), error);
}

void ShowTopmost(Form& window)
{
    ShowTopmost(window, PlaceAtTopOfBand);
}

void PlaceOnTopKeepingGeometry(Form& window)
{
    const float left = window.leftTwips();
    const float top = window.topTwips();
    float height = window.heightTwips();
    float width = window.widthTwips();
    const QSize frameBefore = window.frameGeometry().size() - window.size();
    ShowTopmost(window);
    // Where the toolkit draws the frame itself (Wayland), the frame comes
    // with the first showing, not before: it is added to the recorded size
    // rather than taken from the client area, which would lose its lower and
    // right parts (the start window's Enter button among them). Where the
    // window manager frames the window, the frame comes later and changes
    // nothing here.
    const QSize frameAdded = window.frameGeometry().size() - window.size() - frameBefore;
    width += float(frameAdded.width()) * TwipsPerPixelX(window);
    height += float(frameAdded.height()) * TwipsPerPixelY(window);
    window.setWidthTwips(width);
    window.setHeightTwips(height);
    window.setLeftTwips(left);
    window.setTopTwips(top);
}

} // namespace qelvaran
