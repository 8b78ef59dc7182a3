// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The artwork generator draws every committed picture file again: every file
// it writes must be in assets/, and every picture file there must be one it
// writes. Where the libraries that decide the bytes are the upstream versions
// the files were drawn with (assets/drawn-with.txt), every file must come out
// byte for byte; with other versions (another Debian release) the files are
// decoded and compared pixel by pixel within a stated tolerance
// (picture_likeness.h), so that a change of the drawing still fails. The
// test says which of the two it did.
#include "tests/artwork/picture_likeness.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTest>

using namespace qelvaran::testing;

namespace {

// The generator draws everything in about 5 seconds of one core; a busy
// machine, or a sanitizer build, takes longer.
constexpr int GeneratorTimeoutMs = 240'000;

QStringList PictureFilters()
{
    return {QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp"),
            QStringLiteral("*.ico"), QStringLiteral("*.png")};
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines "source-package upstream-version" of a versions file, comments
// left out.
QStringList RecordedVersions(const QString& path)
{
    QStringList lines;
    const QList<QByteArray> fileLines = ReadFile(path).split('\n');
    for (const QByteArray& line : fileLines) {
        const QString text = QString::fromUtf8(line).simplified();
        if (!text.isEmpty() && !text.startsWith(u'#'))
            lines.append(text);
    }
    return lines;
}

// The source packages installed here, with their upstream versions, in the
// same form; empty with a reason when dpkg cannot tell.
QSet<QString> InstalledVersions(QString* reason)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"),
               {QStringLiteral("-W"),
                QStringLiteral("-f=${source:Package} ${source:Upstream-Version}\\n")});
    if (!dpkg.waitForFinished(60'000) || dpkg.exitStatus() != QProcess::NormalExit ||
        dpkg.exitCode() != 0) {
        *reason = QStringLiteral("dpkg-query cannot list the installed packages (%1)")
                      .arg(dpkg.errorString());
        return {};
    }
    QSet<QString> installed;
    const QList<QByteArray> lines = dpkg.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines)
        installed.insert(QString::fromUtf8(line).simplified());
    return installed;
}

} // namespace

class TestArtworkReproducesAssets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheCommittedFiles();
    void reproduces_data();
    void reproduces();
    void cleanupTestCase();

private:
    QDir m_assets{QStringLiteral(QELVARAN_ASSETS_DIR)};
    QDir m_output{QStringLiteral(QELVARAN_ARTWORK_OUTPUT_DIR)};
    bool m_byteForByte = false;
    QString m_mode;
    // Compared pixel by pixel: the least alike file that passed, and how alike.
    QString m_leastAlike;
    Likeness m_leastLikeness;
};

void TestArtworkReproducesAssets::initTestCase()
{
    // Byte for byte only where every recorded version is the one installed.
    const QStringList recorded =
        RecordedVersions(m_assets.filePath(QStringLiteral("drawn-with.txt")));
    QVERIFY2(!recorded.isEmpty(), "assets/drawn-with.txt names no library");
    QString reason;
    const QSet<QString> installed = InstalledVersions(&reason);
    QStringList others;
    for (const QString& line : recorded) {
        if (!installed.contains(line))
            others.append(line);
    }
    m_byteForByte = installed.size() > 0 && others.isEmpty();
    if (m_byteForByte) {
        m_mode =
            QStringLiteral("byte for byte: the libraries are the upstream versions the files were "
                           "drawn with (assets/drawn-with.txt)");
    } else {
        if (reason.isEmpty())
            reason = QStringLiteral("the files were drawn with %1, not installed here")
                         .arg(others.join(QStringLiteral(", ")));
        m_mode = QStringLiteral("pixel by pixel within the tolerance: %1").arg(reason);
    }
    qInfo("Comparing %s", qPrintable(m_mode));

    QVERIFY(m_output.removeRecursively());
    QVERIFY(QDir().mkpath(m_output.path()));
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(QELVARAN_ARTWORK_GENERATOR), {m_output.path()});
    QVERIFY2(generator.waitForFinished(GeneratorTimeoutMs), "the generator did not finish");
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             qPrintable(QStringLiteral("the generator failed (%1)").arg(generator.exitCode())));
}

void TestArtworkReproducesAssets::writesTheCommittedFiles()
{
    const QStringList written = m_output.entryList(QDir::Files, QDir::Name);
    const QStringList committed = m_assets.entryList(PictureFilters(), QDir::Files, QDir::Name);
    QVERIFY2(!written.isEmpty(), "the generator wrote nothing");
    QStringList uncommitted;
    for (const QString& name : written) {
        if (!committed.contains(name))
            uncommitted.append(name);
    }
    QStringList unwritten;
    for (const QString& name : committed) {
        if (!written.contains(name))
            unwritten.append(name);
    }
    QVERIFY2(uncommitted.isEmpty(), qPrintable(QStringLiteral("written but not in assets/: ") +
                                               uncommitted.join(QStringLiteral(", "))));
    QVERIFY2(unwritten.isEmpty(), qPrintable(QStringLiteral("in assets/ but not written: ") +
                                             unwritten.join(QStringLiteral(", "))));
}

void TestArtworkReproducesAssets::reproduces_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = m_assets.entryList(PictureFilters(), QDir::Files, QDir::Name);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestArtworkReproducesAssets::reproduces()
{
    QFETCH(QString, name);
    const QByteArray made = ReadFile(m_output.filePath(name));
    const QByteArray committed = ReadFile(m_assets.filePath(name));
    QVERIFY2(!made.isEmpty(), "not written");
    QVERIFY(!committed.isEmpty());
    if (m_byteForByte) {
        QVERIFY2(made == committed,
                 "drawn otherwise than committed: regenerate the files and commit them with the "
                 "drawing (assets/README.md), or mend the drawing");
        return;
    }
    const Likeness likeness = CompareFiles(made, committed);
    QVERIFY2(likeness.alike(),
             qPrintable(QStringLiteral("drawn otherwise than committed: ") + likeness.describe()));
    if (m_leastAlike.isEmpty() || likeness.blockDifference > m_leastLikeness.blockDifference) {
        m_leastAlike = name;
        m_leastLikeness = likeness;
    }
}

void TestArtworkReproducesAssets::cleanupTestCase()
{
    qInfo("Compared %s; the generator's output is in %s", qPrintable(m_mode),
          qPrintable(m_output.path()));
    if (!m_leastAlike.isEmpty())
        qInfo("The least alike file that passed: %s, %s", qPrintable(m_leastAlike),
              qPrintable(m_leastLikeness.describe()));
}

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestArtworkReproducesAssets test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_artwork_reproduces_assets.moc"
