// The always-on-top placement on Windows: the window manager is told directly
// with SetWindowPos, the toolkit beforehand.
//
// Qt keeps its own record of a window's flags and visibility and acts on it:
// a widget it counts as hidden gets no paint or input events and is shown
// again (and re-placed) by the next show(), and a window without the
// stays-on-top flag could lose the band at Qt's next change of the window's
// flags. So Qt is brought into the final state first: the stays-on-top flag
// (Qt then asks for HWND_TOPMOST itself) and a show without activating it
// (SW_SHOWNOACTIVATE). The SetWindowPos call that follows then changes nothing
// Qt disagrees with: it puts the window at the top of the band once more and
// at the pixel placement read on entry, and Qt learns the position and size
// from the window manager's WM_WINDOWPOSCHANGED like any other move.
#include "form.h"
#include "topmost.h"
#include "topmost_win32.h"

namespace qelvaran {

void ShowTopmost(Form& window)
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
    SetWindowPosTopmost(handle, placement.x, placement.y, placement.cx, placement.cy);
}

} // namespace qelvaran
