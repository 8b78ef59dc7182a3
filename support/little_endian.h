// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Little-endian numbers read from a file's bytes, as the picture, icon and
// resource formats store them. A read past the end gives -1, which no field
// of those formats holds, so that a short file fails a comparison rather than
// reading beyond its bytes.
#pragma once

#include <QByteArray>

namespace qelvaran::support {

inline int ByteAt(const QByteArray& bytes, qsizetype offset)
{
    return offset >= 0 && offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : -1;
}

inline int ReadLittleEndian16(const QByteArray& bytes, qsizetype offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        return -1;
    return ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8;
}

inline qint64 ReadLittleEndian32(const QByteArray& bytes, qsizetype offset)
{
    if (offset < 0 || offset + 4 > bytes.size())
        return -1;
    return ReadLittleEndian16(bytes, offset) |
           static_cast<qint64>(ReadLittleEndian16(bytes, offset + 2)) << 16;
}

} // namespace qelvaran::support
