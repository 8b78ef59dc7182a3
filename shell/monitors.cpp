// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/monitors.h"

#include "shell/twips.h"

#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace qelvaran {

namespace {

QPointer<const QScreen>& StandIn()
{
    static QPointer<const QScreen> monitor;
    return monitor;
}

} // namespace

const QScreen& PrimaryScreen()
{
    if (const QScreen* standIn = StandIn().data())
        return *standIn;
    return *QGuiApplication::primaryScreen();
}

QPoint PrimaryCorner()
{
    return PrimaryScreen().geometry().topLeft();
}

const QScreen& ScreenOf(const QWidget& widget)
{
    // A widget that the toolkit has not yet put on any screen has none, so it counts as on the
    // primary monitor.
    if (const QScreen* screen = widget.screen())
        return *screen;
    return PrimaryScreen();
}

float ScreenRightTwips(const QWidget& widget, const QScreen& monitor)
{
    const QRect screen = monitor.geometry();
    // Counted from the primary corner: with the primary at 0,0 and a monitor at x 1920 that is
    // 1280 wide, the right edge is 3200 pixels before conversion.
    const int right = screen.x() + screen.width() - PrimaryCorner().x();
    return static_cast<float>(right) * TwipsPerPixelX(widget);
}

float ScreenBottomTwips(const QWidget& widget, const QScreen& monitor)
{
    const QRect screen = monitor.geometry();
    const int bottom = screen.y() + screen.height() - PrimaryCorner().y();
    return static_cast<float>(bottom) * TwipsPerPixelY(widget);
}

void StandInPrimaryScreen(const QScreen* monitor)
{
    StandIn() = monitor;
}

} // namespace qelvaran
