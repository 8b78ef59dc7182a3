// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Writes the application icon's full-colour images as PNG files of the hicolor
// icon theme, at build time, so that the icon lives in the repository once, as
// assets/AppIcon.ico.
//
//   extract_app_icons <icon file> <output folder> <icon name> <size>...
//
// For each size it writes <output folder>/<size>x<size>/apps/<icon name>.png
// from the icon's 32-bit image of that size (the one with soft, partly
// transparent edges, not its 256-colour twin), and fails when there is none.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <QtEndian>

#include <optional>
#include <vector>

namespace {

constexpr int DirectoryHeaderBytes = 6;
constexpr int DirectoryEntryBytes = 16;
constexpr int FullColourBits = 32;

QTextStream& Errors()
{
    static QTextStream stream(stderr);
    return stream;
}

template <typename T> T ReadLittleEndian(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// The bits per pixel of each image of an icon file, in the file's order, as
// the image itself records them; nullopt when the file is no icon.
std::optional<std::vector<int>> ImageBitCounts(const QByteArray& file)
{
    if (file.size() < DirectoryHeaderBytes || ReadLittleEndian<quint16>(file, 0) != 0 ||
        ReadLittleEndian<quint16>(file, 2) != 1)
        return std::nullopt;
    const int count = ReadLittleEndian<quint16>(file, 4);
    if (file.size() < DirectoryHeaderBytes + count * DirectoryEntryBytes)
        return std::nullopt;

    std::vector<int> bitCounts;
    for (int index = 0; index < count; ++index) {
        const qsizetype entry = DirectoryHeaderBytes + index * DirectoryEntryBytes;
        const quint32 offset = ReadLittleEndian<quint32>(file, entry + 12);
        if (file.size() < qsizetype(offset) + 16)
            return std::nullopt;
        // An image is a BITMAPINFOHEADER with its bit count at byte 14, or a
        // PNG, which icons use for full colour only.
        if (file.mid(offset, 4) == "\x89PNG")
            bitCounts.push_back(FullColourBits);
        else
            bitCounts.push_back(ReadLittleEndian<quint16>(file, offset + 14));
    }
    return bitCounts;
}

// The full-colour image of the given size, or a null image.
QImage FullColourImage(const QString& iconFile, const std::vector<int>& bitCounts, int size)
{
    QImageReader reader(iconFile, "ico");
    for (int index = 0; index < int(bitCounts.size()); ++index) {
        if (bitCounts[index] != FullColourBits || !reader.jumpToImage(index))
            continue;
        const QImage image = reader.read();
        if (image.width() == size && image.height() == size)
            return image;
    }
    return {};
}

bool WriteThemeImage(const QImage& image, const QString& folder, const QString& name, int size)
{
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(sizeFolder))
        return false;
    return image.convertToFormat(QImage::Format_ARGB32)
        .save(QStringLiteral("%1/%2.png").arg(sizeFolder, name), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        Errors() << "usage: extract_app_icons <icon file> <output folder> <icon name> <size>...\n";
        return 2;
    }
    const QString iconFile = arguments[1];
    QFile file(iconFile);
    if (!file.open(QIODevice::ReadOnly)) {
        Errors() << "cannot read " << iconFile << '\n';
        return 1;
    }
    const std::optional<std::vector<int>> bitCounts = ImageBitCounts(file.readAll());
    if (!bitCounts) {
        Errors() << iconFile << " is not an icon file\n";
        return 1;
    }
    const QStringList sizeArguments = arguments.mid(4);
    for (const QString& sizeArgument : sizeArguments) {
        const int size = sizeArgument.toInt();
        const QImage image = FullColourImage(iconFile, *bitCounts, size);
        if (image.isNull()) {
            Errors() << iconFile << " has no 32-bit image of " << size << " pixels\n";
            return 1;
        }
        if (!WriteThemeImage(image, arguments[2], arguments[3], size)) {
            Errors() << "cannot write the " << size << " pixel image\n";
            return 1;
        }
    }
    return 0;
}
