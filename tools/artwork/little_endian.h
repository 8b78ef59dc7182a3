// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Little-endian fields of the hand-written BMP and ICO headers.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace artwork {

inline void PutLittleEndian(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

} // namespace artwork
