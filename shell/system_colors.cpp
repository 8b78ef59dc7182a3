#include "shell/system_colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace qelvaran {

QColor Resolve(SystemColor color, const QPalette& palette)
{
    switch (color) {
    case SystemColor::Menu:
        return palette.color(QPalette::Window);
    case SystemColor::Window:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Text);
    case SystemColor::Highlight:
        return palette.color(QPalette::Highlight);
    case SystemColor::Desktop:
    case SystemColor::WindowFrame:
        // The toolkit has no role for either; the scheme's darkest ink is what
        // both are on the classic desktop, and it keeps menu-coloured text on
        // them readable in light and dark schemes alike.
        return palette.color(QPalette::WindowText);
    }
    return {};
}

void SetColors(QWidget& widget, SystemColor background, SystemColor text)
{
    QPalette palette = widget.palette();
    const QPalette scheme = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Resolve(background, scheme));
        palette.setColor(group, QPalette::Window, Resolve(background, scheme));
        palette.setColor(group, QPalette::Text, Resolve(text, scheme));
        palette.setColor(group, QPalette::WindowText, Resolve(text, scheme));
    }
    widget.setPalette(palette);
}

void SetSelectionColors(QWidget& widget, SystemColor background, SystemColor text)
{
    QPalette palette = widget.palette();
    const QPalette scheme = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, Resolve(background, scheme));
        palette.setColor(group, QPalette::HighlightedText, Resolve(text, scheme));
    }
    widget.setPalette(palette);
}

} // namespace qelvaran
