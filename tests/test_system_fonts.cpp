// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/platform/system_fonts.h"

#include <QFontDatabase>
#include <QTest>

using namespace qelvaran;

// The families the system offers, asked for one family alone, against the
// toolkit's own font database, which lists every installed face: a second way
// of asking. Run again with the design face hidden from fontconfig
// (QELVARAN_TEST_WITHOUT_SYSTEM_FACE), where the system must offer no Lateef.
class TestSystemFonts : public QObject {
    Q_OBJECT

private slots:
    void systemHasFontFamily_data();
    void systemHasFontFamily();
};

void TestSystemFonts::systemHasFontFamily_data()
{
    const bool faceHidden = qEnvironmentVariableIsSet("QELVARAN_TEST_WITHOUT_SYSTEM_FACE");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("offered");

    QTest::newRow("the design face") << QStringLiteral("Lateef") << !faceHidden;
    QTest::newRow("the design face in other case") << QStringLiteral("lATEEF") << !faceHidden;
    // Debian's fonts-noto-core, which the program needs too.
    QTest::newRow("a stand-in for it") << QStringLiteral("Noto Naskh Arabic") << true;
    QTest::newRow("a family no system has") << QStringLiteral("Qelvaran Missing Face") << false;
    QTest::newRow("a family's name cut short") << QStringLiteral("Latee") << false;
}

void TestSystemFonts::systemHasFontFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, offered);
    QCOMPARE(SystemHasFontFamily(family), offered);
    QCOMPARE(QFontDatabase::hasFamily(family), offered);
}

QTEST_MAIN(TestSystemFonts)
#include "test_system_fonts.moc"
