// The windows' colours while the program runs: when the desktop's colour
// scheme changes (the toolkit's palette with it), every loaded window and its
// controls take their colour roles from the new scheme, as a window built
// under it would have them, and again at the next change.
#include "shell/form.h"
#include "shell/system_colors.h"
#include "tests/window_fixture.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// A dark scheme whose every role differs from the light one the tests start in.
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

} // namespace

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rolesFollowTheScheme_data();
    void rolesFollowTheScheme();

private:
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

void TestColorScheme::rolesFollowTheScheme_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<SystemColor>("color");

    const auto row = [](const char* name, WindowKind kind, const char* control,
                        QPalette::ColorGroup group, QPalette::ColorRole role, SystemColor color) {
        QTest::newRow(name) << kind << QString::fromLatin1(control) << group << role << color;
    };
    row("introduction window", WindowKind::Introduction, "", QPalette::Active, QPalette::Window,
        SystemColor::Window);
    row("introduction window's text", WindowKind::Introduction, "", QPalette::Inactive,
        QPalette::WindowText, SystemColor::WindowText);
    row("introduction text, disabled", WindowKind::Introduction, "Text1", QPalette::Disabled,
        QPalette::Text, SystemColor::Menu);
    row("introduction box", WindowKind::Introduction, "Text1", QPalette::Disabled, QPalette::Base,
        SystemColor::WindowFrame);
    row("enter picture", WindowKind::Introduction, "Picture1", QPalette::Active, QPalette::Window,
        SystemColor::Window);
    row("biography box", WindowKind::Main, "Text1", QPalette::Active, QPalette::Base,
        SystemColor::Desktop);
    row("biography text", WindowKind::Main, "Text1", QPalette::Inactive, QPalette::Text,
        SystemColor::Menu);
    row("list", WindowKind::Main, "List1", QPalette::Active, QPalette::Base,
        SystemColor::Highlight);
    row("list's text", WindowKind::Main, "List1", QPalette::Active, QPalette::Text,
        SystemColor::Menu);
    row("chosen row", WindowKind::Main, "List1", QPalette::Active, QPalette::Highlight,
        SystemColor::Menu);
    row("chosen row's text", WindowKind::Main, "List1", QPalette::Inactive,
        QPalette::HighlightedText, SystemColor::Highlight);
}

void TestColorScheme::rolesFollowTheScheme()
{
    QFETCH(WindowKind, kind);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(SystemColor, color);

    Show(kind);
    Form* window = LoadedWindow(kind);
    QVERIFY(window);
    QWidget* widget = control.isEmpty() ? window : window->findChild<QWidget*>(control);
    QVERIFY(widget);
    const auto shown = [&] { return widget->palette().color(group, role); };
    QCOMPARE(shown(), Resolve(color, m_lightScheme));

    const QPalette dark = DarkScheme();
    QVERIFY(Resolve(color, dark) != Resolve(color, m_lightScheme));
    QApplication::setPalette(dark);
    QTRY_COMPARE(shown(), Resolve(color, dark));

    // And back, as a user who tries the dark scheme and returns.
    QApplication::setPalette(m_lightScheme);
    QTRY_COMPARE(shown(), Resolve(color, m_lightScheme));
}

QTEST_MAIN(TestColorScheme)
#include "test_color_scheme.moc"
