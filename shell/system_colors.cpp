// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/system_colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace qelvaran {

namespace {

struct RolePair {
    SystemColor background;
    SystemColor text;
};

// The roles a widget has been given, kept with it (as its child) for as long
// as it lives, so that they can be read from the scheme again.
class GivenRoles : public QObject {
    Q_OBJECT

public:
    explicit GivenRoles(QWidget& widget)
        : QObject(&widget)
    {}

    std::optional<RolePair> colors;
    std::optional<RolePair> selection;
};

GivenRoles& RolesOf(QWidget& widget)
{
    if (auto* roles = widget.findChild<GivenRoles*>(QString(), Qt::FindDirectChildrenOnly))
        return *roles;
    return *new GivenRoles(widget);
}

void ApplyColors(QWidget& widget, RolePair roles)
{
    QPalette palette = widget.palette();
    const QPalette scheme = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Resolve(roles.background, scheme));
        palette.setColor(group, QPalette::Window, Resolve(roles.background, scheme));
        palette.setColor(group, QPalette::Text, Resolve(roles.text, scheme));
        palette.setColor(group, QPalette::WindowText, Resolve(roles.text, scheme));
    }
    widget.setPalette(palette);
}

void ApplySelectionColors(QWidget& widget, RolePair roles)
{
    QPalette palette = widget.palette();
    const QPalette scheme = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, Resolve(roles.background, scheme));
        palette.setColor(group, QPalette::HighlightedText, Resolve(roles.text, scheme));
    }
    widget.setPalette(palette);
}

void ApplyGivenRoles(QWidget& widget, const GivenRoles& roles)
{
    if (roles.colors)
        ApplyColors(widget, *roles.colors);
    if (roles.selection)
        ApplySelectionColors(widget, *roles.selection);
}

} // namespace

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
    GivenRoles& roles = RolesOf(widget);
    roles.colors = RolePair{background, text};
    ApplyColors(widget, *roles.colors);
}

void SetSelectionColors(QWidget& widget, SystemColor background, SystemColor text)
{
    GivenRoles& roles = RolesOf(widget);
    roles.selection = RolePair{background, text};
    ApplySelectionColors(widget, *roles.selection);
}

void FollowColorScheme(QWidget& window)
{
    if (const auto* roles = window.findChild<GivenRoles*>(QString(), Qt::FindDirectChildrenOnly))
        ApplyGivenRoles(window, *roles);
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (const auto* roles =
                widget->findChild<GivenRoles*>(QString(), Qt::FindDirectChildrenOnly))
            ApplyGivenRoles(*widget, *roles);
    }
}

} // namespace qelvaran

#include "system_colors.moc"
