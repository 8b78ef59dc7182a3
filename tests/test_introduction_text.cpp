// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "content/introduction_text.h"
#include "tests/content_strings.h"

#include <QTest>

using namespace qelvaran;

namespace {

// The 14 lines as written: length, spaces at either end, opening words.
struct LineRow {
    int line, length, lead, trail;
    const char16_t* opening;
    bool innerRun;
};
const LineRow Lines[] = {
    {1, 23, 0, 1, u"بسم الله الرحمن الرحيم", false},
    {2, 115, 1, 1, u"الإسلام ليس رسالة خاصة", true},
    {3, 24, 1, 1, u"إن الله هو", false},
    {4, 102, 0, 1, u"و الإسلام يريد أن", true},
    {5, 113, 1, 1, u"عبادة الله وحده", true},
    {6, 94, 1, 2, u"الإسلام على لسان كل", true},
    {7, 76, 1, 3, u"وعلى لسان إبراهيم وإسماعيل", true},
    {8, 86, 1, 2, u"وعلى لسان موسى", true},
    {9, 63, 1, 3, u"وعلى لسان يوسف", true},
    {10, 68, 1, 2, u"وعلى لسان عيسى", true},
    {11, 64, 1, 2, u"وعلى لسان ملكة سبأ", false},
    {12, 171, 1, 5, u"وكان من نعمة الله", true},
    {13, 54, 0, 0, u"قال تعالى قل", true},
    {14, 27, 0, 0, u"___________________________", false},
};

} // namespace

class TestIntroductionText : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void linesUseOnlyTheirCharacters();
    void composedText();
    void composedAfreshEveryTime();
};

void TestIntroductionText::lines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("trail");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("innerRun"); // a run of 2 to 4 spaces inside the line

    for (const LineRow& row : Lines) {
        QTest::addRow("line %d", row.line) << row.line << row.length << row.lead << row.trail
                                           << QString::fromUtf16(row.opening) << row.innerRun;
    }
}

void TestIntroductionText::lines()
{
    QFETCH(int, line);
    QFETCH(int, length);
    QFETCH(int, lead);
    QFETCH(int, trail);
    QFETCH(QString, opening);
    QFETCH(bool, innerRun);

    const QString text = ToQString(IntroductionLines.at(std::size_t(line - 1)));
    QCOMPARE(text.size(), length);
    QCOMPARE(leadingSpaces(text), lead);
    QCOMPARE(trailingSpaces(text), trail);
    QVERIFY2(text.mid(lead).startsWith(opening), "opens with other words");
    const int run = longestInnerSpaceRun(text);
    QVERIFY2(run <= 4, "a run of more than four spaces");
    QCOMPARE(run >= 2, innerRun);
}

void TestIntroductionText::linesUseOnlyTheirCharacters()
{
    const QList<char16_t> vowelMarks{0x064B, 0x064E, 0x064F, 0x0651};
    QSet<char16_t> marksUsed;
    for (std::size_t index = 0; index < IntroductionLines.size(); ++index) {
        const int line = int(index) + 1;
        const QString text = ToQString(IntroductionLines[index]);
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (vowelMarks.contains(u))
                marksUsed.insert(u);
            const bool allowed = c == u' ' || u == 0x060C || c == u'.' || isArabicLetter(c) ||
                                 vowelMarks.contains(u) || (u == 0x0640 && line == 12) ||
                                 (c == u'_' && line == 14);
            QVERIFY2(
                allowed,
                qPrintable(QStringLiteral("line %1: U+%2").arg(line).arg(u, 4, 16, QChar(u'0'))));
        }
    }
    QVERIFY(ToQString(IntroductionLines[11]).contains(QChar(0x0640)));
    QCOMPARE(marksUsed.size(), vowelMarks.size());
    // The lines that close on a clause of the next one: line 4 opens with the
    // conjunction alone.
    QVERIFY(ToQString(IntroductionLines[3]).startsWith(QStringLiteral(u"و ")));
}

void TestIntroductionText::composedText()
{
    const QString text = ToQString(ComposeIntroductionText());
    QCOMPARE(text.size(), 1106);
    QCOMPARE(text.count(QStringLiteral("\r\n")), 13);
    QCOMPARE(text.count(u'\r'), 13);
    QCOMPARE(text.count(u'\n'), 13);
    QVERIFY(text.startsWith(QStringLiteral(u"بسم الله الرحمن الرحيم \r\n")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n") + QString(27, u'_')));
    QVERIFY(!text.endsWith(u'\n'));
    // Line 4 follows its break directly with "و"; lines 13 and 14 have no
    // spaces at their ends; line 12 ends with five spaces.
    QVERIFY(text.contains(QStringLiteral(u"\r\nو الإسلام يريد أن")));
    QVERIFY(text.contains(QStringLiteral(u"للعالمين.     \r\nقال تعالى قل")));
    // Between the breaks, the lines exactly as written, in their order.
    QStringList lines;
    for (std::u16string_view line : IntroductionLines)
        lines.append(ToQString(line));
    QCOMPARE(text.split(QStringLiteral("\r\n")), lines);
}

// Composing starts afresh every time: line 1 replaces what was there, so a
// second composition (a second loading of the window) is the same text,
// nothing of the first left in it.
void TestIntroductionText::composedAfreshEveryTime()
{
    const std::u16string first = ComposeIntroductionText();
    const std::u16string second = ComposeIntroductionText();
    QCOMPARE(second.size(), std::size_t(1106));
    QVERIFY(second == first);
}

QTEST_GUILESS_MAIN(TestIntroductionText)
#include "test_introduction_text.moc"
