// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "content/prophet_catalogue.h"
#include "tests/content_strings.h"

#include <QSet>
#include <QTest>

using namespace qelvaran;

// Checks every catalogue row's label, marker and biography against fixed tables, plus the
// ordering, uniqueness and lookup rules the list depends on.
class TestProphetCatalogue : public QObject {
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void labelsArePairwiseDifferent();
    void labelsFollowLetterOrderExceptTheLastTwo();
    void markersArePermutationOfTheTwentyFiveImages();
    void biographies_data();
    void biographies();
    void davidAndSolomonShareTheirFirstFourWords();
    void lookup_data();
    void lookup();
};

// Rows are given in catalogue order, so the running index is the row's position; marker is the
// image number that row must show.
void TestProphetCatalogue::labels_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("marker");

    // Each label is built from its spaces and words, so a single lost or added
    // space shows up as a difference.
    const auto label = [](int lead, const QString& words, int trail) {
        return QString(lead, u' ') + words + QString(trail, u' ');
    };
    struct Row {
        const char* tag;
        int lead;
        const char16_t* words;
        int trail;
        int marker;
    };
    const Row rows[] = {
        {"Adam", 0, u"أدم", 7, 7},
        {"Job", 1, u"أيوب", 6, 11},
        {"Abraham", 1, u"إبراهيم", 5, 17},
        {"Idris", 1, u"إدريس", 8, 8},
        {"Isaac", 0, u"إسحاق", 10, 19},
        {"Ishmael", 0, u"إسماعيل", 10, 18},
        {"Elijah", 1, u"إلياس", 11, 27},
        {"Elisha", 0, u"اليسع", 13, 28},
        {"David", 1, u"داوود", 13, 14},
        {"Dhu al-Kifl", 0, u"ذو الكفل", 12, 12},
        {"Zechariah", 1, u"زكريا", 15, 24},
        {"Solomon", 0, u"سليمان", 17, 15},
        {"Shuayb", 2, u"شعيب", 18, 23},
        {"Salih", 0, u"صالح", 22, 22},
        {"Lot", 1, u"لوط", 23, 10},
        {"Moses", 1, u"موسى", 23, 29},
        {"Noah", 2, u"نوح", 24, 9},
        {"Aaron", 1, u"هارون", 24, 16},
        {"Hud", 1, u"هود", 27, 21},
        {"John", 1, u"يحيى", 29, 25},
        {"Jacob", 2, u"يعقوب", 27, 20},
        {"Joseph", 0, u"يوسف", 31, 30},
        {"Jonah", 1, u"{ يونس {ذو النون", 14, 13},
        {"Jesus", 2, u"عيسى", 30, 26},
        {"Muhammad", 0, u"{ محمد { صلى الله عليه وسلم", 4, 31},
    };
    // The index counts up from zero, so row tags and catalogue positions stay in step only while
    // the table above keeps the catalogue's order.
    int index = 0;
    for (const Row& row : rows) {
        QTest::newRow(row.tag) << index++
                               << label(row.lead, QString::fromUtf16(row.words), row.trail)
                               << row.marker;
    }
}

void TestProphetCatalogue::labels()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    QFETCH(int, marker);

    const ProphetEntry& entry = ProphetCatalogue.at(std::size_t(row));
    QCOMPARE(ToQString(entry.Label), expected);
    QCOMPARE(MarkerNumber(entry.Marker), marker);
    const QString label = ToQString(entry.Label);
    // Every character of the label must be a space, an opening brace or an Arabic letter; a
    // failure names the offending character.
    for (QChar c : label)
        QVERIFY2(c == u' ' || c == u'{' || isArabicLetter(c), qPrintable(QString(c)));
}

void TestProphetCatalogue::labelsArePairwiseDifferent()
{
    // 25 distinct labels in the set means no two rows share a label.
    QSet<QString> seen;
    for (const ProphetEntry& entry : ProphetCatalogue)
        seen.insert(ToQString(entry.Label));
    QCOMPARE(seen.size(), 25);
    // The exact lengths that the list relies on for its look.
    QCOMPARE(ProphetCatalogue[0].Label.size(), std::size_t(10));
    std::size_t longest = 0;
    for (const ProphetEntry& entry : ProphetCatalogue)
        longest = std::max(longest, entry.Label.size());
    // The longest label is Jesus's: 2 + 4 + 30 = 36 characters, at position 23.
    QCOMPARE(longest, std::size_t(36));
    QCOMPARE(ProphetCatalogue[23].Label.size(), longest);
    // Adam is spelt with alef and hamza above, not alef with madda.
    QCOMPARE(ProphetCatalogue[0].Label.front(), u'\u0623');
}

void TestProphetCatalogue::labelsFollowLetterOrderExceptTheLastTwo()
{
    // The sort key drops the braces and the surrounding spaces, so only the words are compared,
    // code unit by code unit, as QString's operator< does.
    const auto key = [](std::u16string_view label) {
        QString text = ToQString(label);
        text.remove(u'{');
        return text.trimmed();
    };
    // Positions 0 to 22 must be in strictly increasing order; positions 23 and 24 are left out of
    // this check.
    for (std::size_t row = 1; row <= 22; ++row)
        QVERIFY2(key(ProphetCatalogue[row - 1].Label) < key(ProphetCatalogue[row].Label),
                 qPrintable(QString::number(row)));
    // Jesus and Muhammad stand last, outside the order.
    QVERIFY(key(ProphetCatalogue[23].Label) < key(ProphetCatalogue[14].Label));
    QVERIFY(key(ProphetCatalogue[24].Label) < key(ProphetCatalogue[15].Label));
}

void TestProphetCatalogue::markersArePermutationOfTheTwentyFiveImages()
{
    QSet<int> markers;
    for (const ProphetEntry& entry : ProphetCatalogue) {
        const int number = MarkerNumber(entry.Marker);
        // Every marker number must lie between FirstMarkerNumber and LastMarkerNumber; together
        // with 25 distinct numbers, the labels' table puts them at 7 through 31.
        QVERIFY(number >= FirstMarkerNumber && number <= LastMarkerNumber);
        markers.insert(number);
    }
    QCOMPARE(markers.size(), 25);
    QCOMPARE(ProphetCatalogue.front().Marker, MarkerId::Image7);
    QCOMPARE(ProphetCatalogue.back().Marker, MarkerId::Image31);
}

// length counts UTF-16 units of the whole biography; lead and trail count its outer spaces;
// opening is how the text starts once the lead spaces are skipped.
void TestProphetCatalogue::biographies_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("trail");
    QTest::addColumn<QString>("opening");

    struct Row {
        const char* tag;
        int length, lead, trail;
        const char16_t* opening;
    };
    const Row rows[] = {
        {"Adam", 315, 2, 3, u"أبو البشر، خلقه الله"},
        {"Job", 386, 2, 3, u"من سلالة سيدنا إبراهيم"},
        {"Abraham", 373, 1, 2, u"هو خليل الله، اصطفاه"},
        {"Idris", 226, 2, 3, u"كان صديقا نبيا ومن"},
        {"Isaac", 273, 3, 3, u"هو ولد سيدنا إبراهيم"},
        {"Ishmael", 697, 0, 2, u"ابن إبراهيم البكر وولد"},
        {"Elijah", 127, 2, 3, u"أرسل إلى أهل بعلبك"},
        {"Elisha", 106, 2, 3, u"من العبدة الأخيار"},
        {"David", 229, 2, 3, u"آتاه الله العلم والحكمة وسخر"},
        {"Dhu al-Kifl", 132, 2, 3, u"من الأنبياء الصالحين، وكان"},
        {"Zechariah", 143, 1, 2, u"عبد صالح تقي"},
        {"Solomon", 287, 1, 3, u"آتاه الله العلم والحكمة وعلمه"},
        {"Shuayb", 271, 2, 2, u"أرسل شعيب إلى قوم"},
        {"Salih", 345, 1, 3, u"أرسله الله إلى قوم ثمود"},
        {"Lot", 366, 2, 2, u"أرسله الله ليهدي قومه"},
        {"Moses", 431, 2, 1, u"أرسله الله تعالى إلى فرعون"},
        {"Noah", 394, 2, 1, u"كان نوح تقيا صادقا"},
        {"Aaron", 332, 1, 3, u"أخو موسى ورفيقه"},
        {"Hud", 276, 2, 2, u"أرسل إلى قوم عاد"},
        {"John", 196, 2, 4, u"ابن نبي الله زكريا،"},
        {"Jacob", 141, 2, 3, u"ابن إسحاق يقال له"},
        {"Joseph", 542, 1, 3, u"ولد سيدنا يعقوب"},
        {"Jonah", 409, 2, 4, u"أرسله الله إلى قوم نينوى"},
        {"Jesus", 520, 3, 2, u"مثل عيسى مثل آدم"},
        {"Muhammad", 460, 1, 3, u"النبي الأمي العربي"},
    };
    int index = 0;
    for (const Row& row : rows) {
        QTest::newRow(row.tag) << index++ << row.length << row.lead << row.trail
                               << QString::fromUtf16(row.opening);
    }
}

void TestProphetCatalogue::biographies()
{
    QFETCH(int, row);
    QFETCH(int, length);
    QFETCH(int, lead);
    QFETCH(int, trail);
    QFETCH(QString, opening);

    const QString text = ToQString(ProphetCatalogue.at(std::size_t(row)).Biography);
    QCOMPARE(text.size(), length);
    QCOMPARE(leadingSpaces(text), lead);
    QCOMPARE(trailingSpaces(text), trail);
    // mid(lead) skips the leading spaces, so the opening words are matched from the first letter.
    QVERIFY2(text.mid(lead).startsWith(opening), "opens with other words");
    // No run of spaces inside the text is longer than three.
    QVERIFY2(longestInnerSpaceRun(text) <= 3, "a run of more than three spaces");

    // Letters, spaces and the Arabic comma everywhere; digits in four rows;
    // the quoted verse of Ishmael's row in parentheses with a hyphen.
    const bool digitsAllowed = row == 1 || row == 16 || row == 21 || row == 24;
    const bool verseAllowed = row == 5;
    bool hasDigit = false, hasParentheses = false;
    for (QChar c : text) {
        const bool isDigit = c >= u'0' && c <= u'9';
        const bool isVerseMark = c == u'(' || c == u')' || c == u'-';
        hasDigit |= isDigit;
        hasParentheses |= c == u'(';
        const bool allowed = c == u' ' || c == u'\u060C' || isArabicLetter(c) ||
                             (isDigit && digitsAllowed) || (isVerseMark && verseAllowed);
        // A rejected character is reported as U+ followed by four hex digits.
        QVERIFY2(allowed, qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0'))));
    }
    // The allowances must also be used: digits appear in exactly those four rows, and an opening
    // parenthesis only in Ishmael's.
    QCOMPARE(hasDigit, digitsAllowed);
    QCOMPARE(hasParentheses, verseAllowed);
}

void TestProphetCatalogue::davidAndSolomonShareTheirFirstFourWords()
{
    // Empty parts are skipped, so leading spaces and runs of spaces yield no empty words; both
    // texts must have at least five words for at(4).
    const QStringList david =
        ToQString(ProphetCatalogue[8].Biography).split(u' ', Qt::SkipEmptyParts);
    const QStringList solomon =
        ToQString(ProphetCatalogue[11].Biography).split(u' ', Qt::SkipEmptyParts);
    // Rows 8 and 11 agree on words one to four and differ at the fifth.
    QCOMPARE(david.mid(0, 4), solomon.mid(0, 4));
    QVERIFY(david.at(4) != solomon.at(4));
}

void TestProphetCatalogue::lookup_data()
{
    // The indexes probe both sides of the valid range, from -1 and 25 out to the limits of qint32.
    QTest::addColumn<qint32>("index");
    QTest::addColumn<bool>("found");

    QTest::newRow("nothing selected") << -1 << false;
    for (qint32 index = 0; index < 25; ++index)
        QTest::addRow("row %d", index) << index << true;
    QTest::newRow("one past the end") << 25 << false;
    QTest::newRow("far negative") << std::numeric_limits<qint32>::min() << false;
    QTest::newRow("far positive") << std::numeric_limits<qint32>::max() << false;
}

void TestProphetCatalogue::lookup()
{
    QFETCH(qint32, index);
    QFETCH(bool, found);

    // Returns an empty optional for any index outside 0 to 24.
    const std::optional<ProphetEntry> entry = FindProphetEntry(index);
    QCOMPARE(entry.has_value(), found);
    if (found) {
        // The row at that list position, which the labels' table names.
        const ProphetEntry& row = ProphetCatalogue[std::size_t(index)];
        // Comparing data() pointers shows that the found entry's label and biography view the same
        // characters as the catalogue row.
        QCOMPARE(entry->Index, index);
        QCOMPARE(entry->Label.data(), row.Label.data());
        QCOMPARE(entry->Marker, row.Marker);
        QCOMPARE(entry->Biography.data(), row.Biography.data());
    }
}

// Only a core application is created; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestProphetCatalogue)
#include "test_prophet_catalogue.moc"
