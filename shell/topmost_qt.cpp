// The always-on-top placement where the window manager is told through the
// toolkit (X11 and Wayland desktops): the stays-on-top hint puts the window in
// the above band (_NET_WM_STATE_ABOVE on X11) and showing without activating
// keeps the focus where it is. The window manager takes the position and size
// the window already has, so the pixel placement needs no separate call here.
#include "form.h"
#include "topmost.h"

namespace qelvaran {

void ShowTopmost(Form& window)
{
    // Changing a window's flags re-places it by its outer frame; the window
    // keeps its client area where it was.
    const QRect clientArea = window.geometry();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.setGeometry(clientArea);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
}

} // namespace qelvaran
