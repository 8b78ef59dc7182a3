// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Measures how the introduction text lies in the introduction window's box
// with each candidate face: the real window is built, its text box is given
// the face at the box's 13.5 points, and the laid-out lines are read back.
//
//   measure_faces FILE-OR-FAMILY...
//
// An argument ending in .ttf or .otf is a font file, loaded for this run only;
// any other argument is the family name of an installed face. One line per
// face, tab-separated:
//   face       the family, as the font database names it
//   px         the pixel size 13.5 points come to
//   pitch      the distance from one screen line to the next in the box
//   ink        the tallest ink of any screen line, top of the highest mark to
//              the bottom of the lowest (the least pitch at which no two
//              lines can touch)
//   lines      how many screen lines the 14 lines wrap into
//   widest     the widest screen line, in pixels, against the room the box
//              gives a line
//   bottom     the bottom of the last line in the window, against the top of
//              the Enter picture
//   gap        the least space between a glyph's ink and the ink of a glyph
//              above or below it on the next line (negative: they cross)
//   missing    characters of the text the face does not have
//   label      the widest label of the main window's list at the list's 9.75
//              points, laid out as the list lays out its items, against the
//              list's text column (its rows as far as they are shown, less
//              the style's margins)
//
// With the environment variable MEASURE_FACES_SHOTS set to a folder, the
// introduction window is saved there as a picture for each face.
#include "content/window_layout.h"
#include "shell/controls/list_box.h"
#include "shell/controls/picture_box.h"
#include "shell/controls/text_box.h"
#include "shell/form.h"
#include "shell/window_lifetime.h"
#include "support/laid_out_text.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace qelvaran;
using namespace qelvaran::support;

namespace {

QString MissingCharacters(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\r' || c == U'\n' || c == U' ')
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (!metrics.inFontUcs4(c) && !missing.contains(character))
            missing += character;
    }
    return missing;
}

// The widest label against the room for it, as "width/room".
QString ListLabels(const QString& family)
{
    Show(WindowKind::Main);
    Form* window = LoadedWindow(WindowKind::Main);
    auto* list = window->findChild<ListBox*>(QStringLiteral("List1"));
    QFont face(family);
    face.setPointSizeF(Form1List1.FontPoints);
    list->setFont(face);
    window->grab();
    double widest = 0;
    int room = 0;
    for (int row = 0; row < list->count(); ++row) {
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.text = list->item(row)->text();
        // The row as far as the list shows it, less the margins the style
        // keeps on either side of an item's text.
        const QRect item = list->visualItemRect(list->item(row));
        const QRect shown(std::max(item.left(), 0), item.top(),
                          std::min(item.right() + 1, list->viewport()->width()) -
                              std::max(item.left(), 0),
                          item.height());
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        room = shown.width() - 2 * margin;
        QTextLayout layout(option.text, face);
        QTextOption textOption;
        textOption.setTextDirection(option.direction);
        textOption.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        widest = std::max(widest, line.naturalTextWidth());
    }
    Unload(*window);
    return QStringLiteral("%1/%2").arg(std::ceil(widest)).arg(room);
}

void Measure(const QString& family, QTextStream& out)
{
    Show(WindowKind::Introduction);
    Form* window = LoadedWindow(WindowKind::Introduction);
    auto* box = window->findChild<TextBox*>(QStringLiteral("Text1"));
    auto* enter = window->findChild<PictureBox*>(QStringLiteral("Picture1"));
    QFont face(family);
    face.setPointSizeF(Form2Layout[Form2Control::Text1].FontPoints);
    box->setFont(face);
    window->grab(); // lays the box out as it is shown

    const QList<ScreenLine> lines = ScreenLines(*box);
    double ink = 0;
    double widest = 0;
    double gap = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ink = std::max(ink, InkOf({lines[i]}).height());
        widest = std::max(widest, lines[i].textWidth);
        if (i > 0)
            gap = std::min(gap, InkGap(lines[i - 1], lines[i]));
    }
    const double pitch = lines.size() > 1 ? lines[1].box.top() - lines[0].box.top() : 0;
    const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
    const QFontInfo info(box->font());
    out << info.family() << '\t' << info.pixelSize() << '\t' << pitch << '\t' << std::ceil(ink)
        << '\t' << lines.size() << '\t' << std::ceil(widest) << '/' << room << '\t'
        << std::ceil(lines.back().box.bottom()) << '/' << enter->geometry().top() << '\t'
        << QString::number(gap, 'f', 1) << '\t' << MissingCharacters(box->font(), box->text());
    const QString shots = qEnvironmentVariable("MEASURE_FACES_SHOTS");
    if (!shots.isEmpty())
        window->grab().save(shots + u'/' + info.family() + QStringLiteral(".png"));
    Unload(*window);
    out << '\t' << ListLabels(family) << '\n';
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    RegisterWindows();
    QTextStream out(stdout);
    out << "face\tpx\tpitch\tink\tlines\twidest\tbottom\tgap\tmissing\tlabel\n";
    for (const QString& argument : application.arguments().mid(1)) {
        if (argument.endsWith(QStringLiteral(".ttf")) ||
            argument.endsWith(QStringLiteral(".otf"))) {
            const int id = QFontDatabase::addApplicationFont(argument);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty()) {
                out << argument << "\tnot a font\n";
                continue;
            }
            Measure(families.first(), out);
        } else {
            Measure(argument, out);
        }
    }
    return 0;
}
