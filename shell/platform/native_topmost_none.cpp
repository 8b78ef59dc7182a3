// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// X11 and Wayland desktops: the stays-on-top hint that the toolkit has given
// the window already puts it in the above band (_NET_WM_STATE_ABOVE on X11),
// and the window manager takes the position and size the window has.
#include "shell/platform/native_topmost.h"

namespace qelvaran {

unsigned long PlaceAtTopOfBand(void*, int, int, int, int)
{
    return 0;
}

} // namespace qelvaran
