// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The README's pictures are what the program draws: taken afresh from the
// real program on a desktop of its own, each must look as its committed file
// in docs/pictures, within the tolerance of picture_likeness.h. The pictures
// are taken on one machine and compared on others, whose processors take
// other vector paths through the toolkit's blending and the JPEG decoder: an
// edge pixel a level or two apart. A changed letter, a ring or a control
// moved by a pixel, another colour fail (test_picture_likeness).
//
// Another release's fonts, shaper and rasteriser draw every letter otherwise,
// so the pictures are compared where they were drawn (their "Drawn with"
// text); elsewhere the comparison is skipped and says so.
#include "tests/artwork/picture_likeness.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/readme_pictures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace qelvaran::e2e;
using qelvaran::testing::CompareImages;
using qelvaran::testing::Likeness;

namespace {

QString CommittedFile(const QString& fileName)
{
    return QDir(QStringLiteral(QELVARAN_README_PICTURES_DIR)).filePath(fileName);
}

} // namespace

class TestE2eReadmePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureIsCommittedAndShown();
    void pictureShowsWhatTheProgramDraws_data();
    void pictureShowsWhatTheProgramDraws();

private:
    QString m_drawnWith; // what drew the committed pictures
    std::vector<ReadmePicture> m_made;
    QString m_error;
};

void TestE2eReadmePictures::initTestCase()
{
    const QImage first(CommittedFile(QLatin1String(ReadmePictureLooks.front().fileName)));
    m_drawnWith = first.text(QLatin1String(DrawnWithKey));
    if (m_drawnWith != DrawnWithHere())
        return;
    m_made = TakeReadmePictures(QStringLiteral(QELVARAN_PROGRAM), &m_error);
    // Kept in the build folder, for a look, or to put in place of the
    // committed ones with scripts/readme-pictures.
    const QString folder = OutputFile(QStringLiteral("readme-pictures"));
    for (const ReadmePicture& picture : m_made)
        QVERIFY2(SaveReadmePicture(picture, folder, &m_error), qPrintable(m_error));
    if (!m_made.empty())
        qInfo("The pictures as the program draws them now: %s", qPrintable(folder));
}

// docs/pictures holds the pictures the walk takes and no other, and the
// README shows each of them.
void TestE2eReadmePictures::everyPictureIsCommittedAndShown()
{
    QSet<QString> taken;
    for (const ReadmePictureLook& look : ReadmePictureLooks)
        taken.insert(QLatin1String(look.fileName));
    const QStringList committed = QDir(QStringLiteral(QELVARAN_README_PICTURES_DIR))
                                      .entryList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(QSet<QString>(committed.begin(), committed.end()), taken);

    QFile readme(QStringLiteral(QELVARAN_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.errorString()));
    const QString text = QString::fromUtf8(readme.readAll());
    for (const QString& fileName : taken) {
        const QString shown = QStringLiteral("(docs/pictures/%1)").arg(fileName);
        QVERIFY2(text.contains(shown), qPrintable(QStringLiteral("README.md shows no ") + shown));
    }
}

void TestE2eReadmePictures::pictureShowsWhatTheProgramDraws_data()
{
    QTest::addColumn<int>("index"); // in ReadmePictureLooks
    for (std::size_t i = 0; i < ReadmePictureLooks.size(); ++i)
        QTest::newRow(ReadmePictureLooks[i].fileName) << int(i);
}

void TestE2eReadmePictures::pictureShowsWhatTheProgramDraws()
{
    QFETCH(int, index);
    const QString fileName = QLatin1String(ReadmePictureLooks[std::size_t(index)].fileName);
    const QImage committed(CommittedFile(fileName));
    QVERIFY2(!committed.isNull(),
             qPrintable(QStringLiteral("cannot read ") + CommittedFile(fileName)));
    QVERIFY2(!m_drawnWith.isEmpty(),
             qPrintable(QStringLiteral("the committed pictures do not say what drew them: make "
                                       "them again with scripts/readme-pictures")));
    QCOMPARE(committed.text(QLatin1String(DrawnWithKey)), m_drawnWith);
    if (m_drawnWith != DrawnWithHere())
        QSKIP(qPrintable(QStringLiteral("the pictures were drawn with %1, here the program is "
                                        "drawn with %2")
                             .arg(m_drawnWith, DrawnWithHere())));
    QVERIFY2(!m_made.empty(), qPrintable(QStringLiteral("no pictures taken: ") + m_error));
    QCOMPARE(m_made[std::size_t(index)].fileName, fileName);

    const Likeness likeness = CompareImages(m_made[std::size_t(index)].image, committed);
    QVERIFY2(likeness.alike(),
             qPrintable(QStringLiteral("%1 no longer shows what the program draws (%2); look at "
                                       "%3 and make the pictures again with "
                                       "scripts/readme-pictures")
                            .arg(fileName, likeness.describe(),
                                 OutputFile(QStringLiteral("readme-pictures/") + fileName))));
    qInfo("%s: %s", qPrintable(fileName), qPrintable(likeness.describe()));
}

QTEST_GUILESS_MAIN(TestE2eReadmePictures)
#include "test_e2e_readme_pictures.moc"
