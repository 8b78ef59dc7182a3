// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program's Windows resources as a resource compiler builds them: the
// generated resource script is compiled to a .res file at build time (with the
// MinGW resource compiler), and this test reads the compiled structures back,
// the way Windows reads them from Qelvaran.exe.
//
// With QELVARAN_RESOURCE_PE set to a Windows program file (the installed
// Qelvaran.exe, under Wine), the same checks read the resources from that
// file's resource section instead.
#include "support/little_endian.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace qelvaran;

namespace {

constexpr quint16 IconType = 3;
constexpr quint16 IconGroupType = 14;
constexpr quint16 VersionType = 16;
constexpr quint16 VersionId = 1;
constexpr quint16 AppIconGroupId = 1;

// A field beyond the file's end reads as -1 and fails the comparison it is in.
int Word(const QByteArray& bytes, qsizetype offset)
{
    return support::ReadLittleEndian16(bytes, offset);
}

qint64 Dword(const QByteArray& bytes, qsizetype offset)
{
    return support::ReadLittleEndian32(bytes, offset);
}

qsizetype AlignToDword(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

// A zero-terminated UTF-16 string at the offset; `end` receives the offset
// after its terminator.
QString Utf16String(const QByteArray& bytes, qsizetype offset, qsizetype* end)
{
    QString text;
    while (offset + 1 < bytes.size() && Word(bytes, offset) != 0) {
        text.append(QChar(Word(bytes, offset)));
        offset += 2;
    }
    *end = offset + 2;
    return text;
}

// One resource of a .res file, named by number (the program names none by
// text).
struct Resource {
    quint16 type = 0;
    quint16 id = 0;
    QByteArray data;
};

// A resource's type or name: 0xFFFF and a number, or a string (returned as
// nullopt).
std::optional<quint16> NumericName(const QByteArray& bytes, qsizetype* offset)
{
    if (Word(bytes, *offset) == 0xFFFF) {
        const quint16 id = Word(bytes, *offset + 2);
        *offset += 4;
        return id;
    }
    Utf16String(bytes, *offset, offset);
    return std::nullopt;
}

// Every resource of a .res file: each a header (data size, header size, type,
// name, ...) and its data, both padded to four bytes.
QList<Resource> ReadResources(const QByteArray& file)
{
    QList<Resource> resources;
    qsizetype offset = 0;
    while (offset + 8 <= file.size()) {
        const quint32 dataSize = Dword(file, offset);
        const quint32 headerSize = Dword(file, offset + 4);
        if (headerSize < 8 || offset + qsizetype(headerSize) + qsizetype(dataSize) > file.size())
            break;
        qsizetype nameOffset = offset + 8;
        const std::optional<quint16> type = NumericName(file, &nameOffset);
        const std::optional<quint16> id = NumericName(file, &nameOffset);
        const qsizetype dataOffset = offset + headerSize;
        if (dataSize > 0 && type && id)
            resources.append({*type, *id, file.mid(dataOffset, dataSize)});
        offset = AlignToDword(dataOffset + dataSize);
    }
    return resources;
}

// Every resource of a Windows program file, from the resource section's tree:
// type, then name, then language, then the data's place and size.
QList<Resource> ReadProgramFileResources(const QByteArray& file)
{
    QList<Resource> resources;
    const auto fits = [&](qsizetype offset, qsizetype size) {
        return offset >= 0 && size >= 0 && offset + size <= file.size();
    };
    if (!fits(0, 0x40) || file.left(2) != "MZ")
        return resources;
    const qsizetype pe = Dword(file, 0x3C);
    if (!fits(pe, 24) || file.mid(pe, 4) != QByteArray("PE\0\0", 4))
        return resources;
    const quint16 sectionCount = Word(file, pe + 6);
    const quint16 optionalSize = Word(file, pe + 20);
    const qsizetype optional = pe + 24;
    // The resource table is the third data directory: at 96 (PE32) or 112
    // (PE32+) bytes into the optional header.
    const qsizetype directories = optional + (Word(file, optional) == 0x20B ? 112 : 96);
    if (!fits(directories, 24))
        return resources;
    const quint32 resourceAddress = Dword(file, directories + 16);
    const qsizetype sections = optional + optionalSize;
    // A virtual address to its place in the file.
    const auto placeOf = [&](quint32 address) -> qsizetype {
        for (quint16 i = 0; i < sectionCount; ++i) {
            const qsizetype header = sections + i * 40;
            if (!fits(header, 40))
                return -1;
            const quint32 start = Dword(file, header + 12);
            const quint32 rawSize = Dword(file, header + 16);
            if (address >= start && address < start + rawSize)
                return qsizetype(Dword(file, header + 20)) + (address - start);
        }
        return -1;
    };
    const qsizetype root = placeOf(resourceAddress);
    if (root < 0)
        return resources;
    // The entries of one directory: (number or -1 for a name, offset).
    const auto entries = [&](qsizetype directory) {
        QList<std::pair<int, quint32>> found;
        if (!fits(directory, 16))
            return found;
        const int count = Word(file, directory + 12) + Word(file, directory + 14);
        for (int i = 0; i < count && fits(directory + 16 + i * 8, 8); ++i) {
            const quint32 name = Dword(file, directory + 16 + i * 8);
            const quint32 offset = Dword(file, directory + 20 + i * 8);
            found.append({name & 0x80000000u ? -1 : int(name & 0xFFFF), offset});
        }
        return found;
    };
    constexpr quint32 Subdirectory = 0x80000000u;
    const auto types = entries(root);
    for (const auto& [type, typeOffset] : types) {
        if (type < 0 || !(typeOffset & Subdirectory))
            continue;
        const auto ids = entries(root + (typeOffset & ~Subdirectory));
        for (const auto& [id, idOffset] : ids) {
            if (id < 0 || !(idOffset & Subdirectory))
                continue;
            const auto languages = entries(root + (idOffset & ~Subdirectory));
            for (const auto& language : languages) {
                const qsizetype dataEntry = root + language.second;
                if ((language.second & Subdirectory) || !fits(dataEntry, 16))
                    continue;
                const qsizetype data = placeOf(Dword(file, dataEntry));
                const quint32 size = Dword(file, dataEntry + 4);
                if (fits(data, size))
                    resources.append({quint16(type), quint16(id), file.mid(data, size)});
            }
        }
    }
    return resources;
}

QList<Resource> OfType(const QList<Resource>& resources, quint16 type)
{
    QList<Resource> found;
    for (const Resource& resource : resources) {
        if (resource.type == type)
            found.append(resource);
    }
    return found;
}

// A node of the version information: length, value length, type (1 text,
// 0 binary), key, value and child nodes, each part padded to four bytes.
struct VersionNode {
    QString key;
    QByteArray value;
    bool text = false;
    QList<VersionNode> children;

    QString textValue() const
    {
        QString result;
        for (qsizetype at = 0; at + 1 < value.size() && Word(value, at) != 0; at += 2)
            result.append(QChar(Word(value, at)));
        return result;
    }
};

VersionNode ReadVersionNode(const QByteArray& bytes, qsizetype offset)
{
    const quint16 length = Word(bytes, offset);
    const quint16 valueLength = Word(bytes, offset + 2);
    VersionNode node;
    node.text = Word(bytes, offset + 4) == 1;
    qsizetype at = offset + 6;
    node.key = Utf16String(bytes, at, &at);
    at = AlignToDword(at);
    // A text value's length counts UTF-16 units, a binary value's bytes.
    const qsizetype valueBytes = node.text ? valueLength * 2 : valueLength;
    node.value = bytes.mid(at, valueBytes);
    at = AlignToDword(at + valueBytes);
    const qsizetype end = offset + length;
    while (at + 6 <= end) {
        const quint16 childLength = Word(bytes, at);
        if (childLength == 0)
            break;
        node.children.append(ReadVersionNode(bytes, at));
        at = AlignToDword(at + childLength);
    }
    return node;
}

const VersionNode* Child(const VersionNode& node, const QString& key)
{
    for (const VersionNode& child : node.children) {
        if (child.key == key)
            return &child;
    }
    return nullptr;
}

// The icon file's images in its order: size, bits per pixel and bytes.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    QByteArray data;
};

QList<IconImage> ReadIconFile(const QByteArray& file)
{
    QList<IconImage> images;
    const int count = Word(file, 4);
    for (int index = 0; index < count; ++index) {
        const qsizetype entry = 6 + index * 16;
        const int width = quint8(file[entry]);
        const int height = quint8(file[entry + 1]);
        images.append({width == 0 ? 256 : width, height == 0 ? 256 : height, Word(file, entry + 6),
                       file.mid(Dword(file, entry + 12), Dword(file, entry + 8))});
    }
    return images;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestVersionResource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedFileInfo_data();
    void fixedFileInfo();
    void stringTableInOrder();
    void translation();
    void iconGroupHoldsTheEightImagesInOrder();

private:
    QList<Resource> m_resources;
    VersionNode m_version;
};

void TestVersionResource::initTestCase()
{
    const QString programFile = qEnvironmentVariable("QELVARAN_RESOURCE_PE");
    if (!programFile.isEmpty()) {
        const QByteArray file = ReadFile(programFile);
        QVERIFY2(!file.isEmpty(), qPrintable(programFile));
        m_resources = ReadProgramFileResources(file);
        QVERIFY2(!m_resources.isEmpty(), "no resources in the program file");
    } else {
        const QByteArray file = ReadFile(QStringLiteral(QELVARAN_RESOURCE_FILE));
        QVERIFY2(!file.isEmpty(), QELVARAN_RESOURCE_FILE);
        m_resources = ReadResources(file);
    }

    const QList<Resource> versions = OfType(m_resources, VersionType);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions[0].id, VersionId);
    m_version = ReadVersionNode(versions[0].data, 0);
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(m_version.value.size(), 52); // VS_FIXEDFILEINFO
    QStringList keys;
    for (const VersionNode& child : std::as_const(m_version.children))
        keys << child.key;
    QCOMPARE(keys, (QStringList{QStringLiteral("StringFileInfo"), QStringLiteral("VarFileInfo")}));
}

void TestVersionResource::fixedFileInfo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("signature") << 0 << 0xFEEF04BDu;
    QTest::newRow("structure version 1.0") << 4 << 0x00010000u;
    QTest::newRow("file version 1.0") << 8 << 0x00010000u;
    QTest::newRow("file version .0.0") << 12 << 0u;
    QTest::newRow("product version 1.0") << 16 << 0x00010000u;
    QTest::newRow("product version .0.0") << 20 << 0u;
    QTest::newRow("flags mask (all defined flags)") << 24 << 0x3Fu;
    QTest::newRow("no flags") << 28 << 0u;
    QTest::newRow("32-bit Windows (VOS__WINDOWS32)") << 32 << 0x4u;
    QTest::newRow("application (VFT_APP)") << 36 << 1u;
    QTest::newRow("no subtype") << 40 << 0u;
}

void TestVersionResource::fixedFileInfo()
{
    QFETCH(int, offset);
    QFETCH(quint32, expected);
    QCOMPARE(Dword(m_version.value, offset), expected);
}

void TestVersionResource::stringTableInOrder()
{
    const VersionNode* strings = Child(m_version, QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    const VersionNode& table = strings->children[0];
    QCOMPARE(table.key, QStringLiteral("040904B0"));

    using Entry = std::pair<QString, QString>;
    QList<Entry> entries;
    for (const VersionNode& entry : table.children) {
        QVERIFY2(entry.text, qPrintable(entry.key));
        entries.append({entry.key, entry.textValue()});
    }
    const QList<Entry> expected{
        {QStringLiteral("CompanyName"), QStringLiteral(u"برنامج Qelvaran")},
        {QStringLiteral("ProductName"), QStringLiteral("Qelvaran")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("Qelvaran")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("Qelvaran.exe")},
    };
    QCOMPARE(entries, expected);
}

void TestVersionResource::translation()
{
    const VersionNode* variables = Child(m_version, QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    QCOMPARE(variables->children.size(), 1);
    const VersionNode& translation = variables->children[0];
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QVERIFY(!translation.text);
    QCOMPARE(translation.value.size(), 4);
    QCOMPARE(Word(translation.value, 0), quint16(0x0409)); // US English
    QCOMPARE(Word(translation.value, 2), quint16(0x04B0)); // UTF-16
}

void TestVersionResource::iconGroupHoldsTheEightImagesInOrder()
{
    const QList<IconImage> iconFile = ReadIconFile(ReadFile(QStringLiteral(QELVARAN_ICON_FILE)));
    QCOMPARE(iconFile.size(), 8);

    const QList<Resource> groups = OfType(m_resources, IconGroupType);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].id, AppIconGroupId);
    const QByteArray& group = groups[0].data;
    QCOMPARE(Word(group, 2), quint16(1)); // icons, not cursors
    QCOMPARE(int(Word(group, 4)), iconFile.size());
    const QList<Resource> icons = OfType(m_resources, IconType);
    QCOMPARE(icons.size(), iconFile.size());

    // Each entry of the group: width, height, colours, reserved, planes,
    // bits per pixel, bytes, id of its icon resource.
    for (int index = 0; index < iconFile.size(); ++index) {
        const qsizetype entry = 6 + index * 14;
        const IconImage& image = iconFile[index];
        QCOMPARE(int(quint8(group[entry])), image.width);
        QCOMPARE(int(quint8(group[entry + 1])), image.height);
        QCOMPARE(int(Word(group, entry + 6)), image.bitCount);
        const quint16 iconId = Word(group, entry + 12);
        const auto icon = std::find_if(icons.begin(), icons.end(),
                                       [&](const Resource& r) { return r.id == iconId; });
        QVERIFY(icon != icons.end());
        QCOMPARE(icon->data, image.data);
    }
}

QTEST_GUILESS_MAIN(TestVersionResource)
#include "test_version_resource.moc"
