// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The windows' colours while the program runs: when the desktop's colour
// scheme changes (the toolkit's palette with it), every loaded window and each
// of its controls take their colours from the new scheme, exactly as the same
// window built afresh under that scheme has them, and again at the next
// change. The design's colour roles are the windows' own business: the
// window built afresh is the measure, so every control is compared, whatever
// its roles.
#include "shell/form.h"
#include "tests/window_fixture.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QMap>
#include <QPalette>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// A dark scheme whose every role it sets differs from the light one the tests
// start in.
QPalette DarkScheme()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x30, 0x40));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xe0, 0xc0));
    dark.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xf0, 0xd0));
    dark.setColor(QPalette::Highlight, QColor(0xc0, 0x40, 0x80));
    dark.setColor(QPalette::HighlightedText, QColor(0x08, 0x08, 0x08));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}

// The palette of a window and of every widget in it, each by its place in
// the window: its name (or its class, for the toolkit's own parts of a
// control) and its rank among siblings of that name, under its parent's.
using Palettes = QMap<QString, QPalette>;

void Record(const QWidget& widget, const QString& place, Palettes& palettes)
{
    palettes.insert(place, widget.palette());
    QMap<QString, int> seen;
    const QObjectList children = widget.children();
    for (const QObject* child : children) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName();
        const int rank = seen[name]++;
        Record(*control, place + u'/' + name + u'#' + QString::number(rank), palettes);
    }
}

Palettes PalettesOf(WindowKind kind)
{
    Palettes palettes;
    if (const Form* window = LoadedWindow(kind))
        Record(*window, QString::fromLatin1(window->metaObject()->className()), palettes);
    return palettes;
}

// The window of that kind built afresh, as the scheme is now: unloaded and
// loaded again, as the user does by coming back to it.
Palettes PalettesOfFreshWindow(WindowKind kind)
{
    UnloadAllWindows();
    Show(kind);
    return PalettesOf(kind);
}

// The first colour in which two palettes differ, said for a test's failure.
QString FirstDifference(const QPalette& shown, const QPalette& fresh)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = QPalette::ColorGroup(group);
            const auto colorRole = QPalette::ColorRole(role);
            const QColor a = shown.color(colorGroup, colorRole);
            const QColor b = fresh.color(colorGroup, colorRole);
            if (a != b)
                return QStringLiteral("group %1, role %2: %3 shown, %4 in the window built afresh")
                    .arg(group)
                    .arg(role)
                    .arg(a.name(QColor::HexArgb), b.name(QColor::HexArgb));
        }
    }
    return QStringLiteral("the palettes differ in their brushes");
}

} // namespace

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void controlsFollowTheScheme_data();
    void controlsFollowTheScheme();

private:
    // Every control of the live window has the palette of the same control
    // of the window built afresh.
    static void compare(const Palettes& live, const Palettes& fresh);

    QPalette m_lightScheme;
};

void TestColorScheme::initTestCase()
{
    SetUpFontsAsTheProgramDoes();
    RegisterWindows();
    m_lightScheme = QApplication::palette();
}

void TestColorScheme::cleanup()
{
    UnloadAllWindows();
    QApplication::setPalette(m_lightScheme);
}

void TestColorScheme::controlsFollowTheScheme_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::newRow("start window") << WindowKind::Start;
    QTest::newRow("introduction window") << WindowKind::Introduction;
    QTest::newRow("main window") << WindowKind::Main;
    QTest::newRow("information window") << WindowKind::Information;
}

void TestColorScheme::compare(const Palettes& live, const Palettes& fresh)
{
    QCOMPARE(live.keys(), fresh.keys());
    for (auto control = live.cbegin(); control != live.cend(); ++control) {
        const QPalette& built = fresh[control.key()];
        QVERIFY2(control.value() == built, qPrintable(control.key() + QStringLiteral(": ") +
                                                      FirstDifference(control.value(), built)));
    }
}

void TestColorScheme::controlsFollowTheScheme()
{
    QFETCH(WindowKind, kind);

    Show(kind);
    const Palettes light = PalettesOf(kind);
    QVERIFY(light.size() > 1);

    // To the dark scheme while the window is loaded.
    QApplication::setPalette(DarkScheme());
    QCoreApplication::processEvents();
    const Palettes liveDark = PalettesOf(kind);
    const Palettes freshDark = PalettesOfFreshWindow(kind);
    // Every control's colours come from the scheme in some role, so the
    // comparison says something for each of them.
    for (auto control = freshDark.cbegin(); control != freshDark.cend(); ++control)
        QVERIFY2(control.value() != light.value(control.key()),
                 qPrintable(control.key() + QStringLiteral(": the same under both schemes")));
    compare(liveDark, freshDark);
    if (QTest::currentTestFailed())
        return;

    // And back, as a user who tries the dark scheme and returns; the window
    // loaded now was built under the dark scheme.
    QApplication::setPalette(m_lightScheme);
    QCoreApplication::processEvents();
    const Palettes liveLight = PalettesOf(kind);
    compare(liveLight, PalettesOfFreshWindow(kind));
    if (QTest::currentTestFailed())
        return;
    compare(liveLight, light);
}

QTEST_MAIN(TestColorScheme)
#include "test_color_scheme.moc"
