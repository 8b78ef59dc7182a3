// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Pictures with straight (not premultiplied) alpha, for the files that store it.
#pragma once

#include <QImage>

namespace artwork {

// The picture as Format_ARGB32, its translucent pixels' colours divided by
// their alpha in exact integers that round halves up. The toolkit's own
// conversion takes a path that depends on the processor (a reciprocal
// estimate on some), which rounds a channel whose exact value ends in a half
// either way: the files would then differ by a shade from one machine to the
// next.
QImage StraightAlpha(const QImage& picture);

} // namespace artwork
