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
#include "windows/window_set.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace qelvaran;

namespace {

struct ScreenLine {
    double top = 0; // the line's box, in the window
    double bottom = 0;
    double inkTop = 0; // the glyphs' ink, in the window
    double inkBottom = 0;
    double width = 0;
    std::vector<QRectF> glyphs; // each glyph's ink, in the window
};

std::vector<ScreenLine> LaidOutLines(const TextBox& box, const QWidget& window)
{
    std::vector<ScreenLine> lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + line.textStart());
            const QRect place = box.cursorRect(cursor);
            // The layout's own coordinates, moved to where the box draws the line.
            const QPointF origin = QPointF(box.viewport()->mapTo(&window, QPoint(0, place.top()))) -
                                   QPointF(0, line.y());
            ScreenLine screen;
            screen.top = origin.y() + line.y();
            screen.bottom = screen.top + line.height();
            screen.width = line.naturalTextWidth();
            screen.inkTop = std::numeric_limits<double>::max();
            screen.inkBottom = std::numeric_limits<double>::lowest();
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    const QRectF ink = font.boundingRect(glyphs[g]).translated(positions[g]);
                    if (ink.isEmpty())
                        continue;
                    screen.glyphs.push_back(ink.translated(origin));
                    screen.inkTop = std::min(screen.inkTop, origin.y() + ink.top());
                    screen.inkBottom = std::max(screen.inkBottom, origin.y() + ink.bottom());
                }
            }
            lines.push_back(screen);
        }
    }
    return lines;
}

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

// The least vertical space between a glyph of the upper line and one of the
// lower line that stands above or below it.
double InkGap(const ScreenLine& upper, const ScreenLine& lower)
{
    double gap = std::numeric_limits<double>::max();
    for (const QRectF& a : upper.glyphs) {
        for (const QRectF& b : lower.glyphs) {
            if (a.right() > b.left() && b.right() > a.left())
                gap = std::min(gap, b.top() - a.bottom());
        }
    }
    return gap;
}

// The widest label against the room for it, as "width/room".
QString ListLabels(const QString& family)
{
    Show(WindowKind::Main);
    Form* window = LoadedWindow(WindowKind::Main);
    auto* list = window->findChild<ListBox*>(QStringLiteral("List1"));
    QFont face(family);
    face.setPointSizeF(ListBoxFontPoints);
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
    face.setPointSizeF(TextBoxFontPoints);
    box->setFont(face);
    window->grab(); // lays the box out as it is shown

    const std::vector<ScreenLine> lines = LaidOutLines(*box, *window);
    double ink = 0;
    double widest = 0;
    double gap = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ink = std::max(ink, lines[i].inkBottom - lines[i].inkTop);
        widest = std::max(widest, lines[i].width);
        if (i > 0)
            gap = std::min(gap, InkGap(lines[i - 1], lines[i]));
    }
    const double pitch = lines.size() > 1 ? lines[1].top - lines[0].top : 0;
    const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
    const QFontInfo info(box->font());
    out << info.family() << '\t' << info.pixelSize() << '\t' << pitch << '\t' << std::ceil(ink)
        << '\t' << lines.size() << '\t' << std::ceil(widest) << '/' << room << '\t'
        << std::ceil(lines.back().bottom) << '/' << enter->geometry().top() << '\t'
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
