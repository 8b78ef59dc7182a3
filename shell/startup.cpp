// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/startup.h"

#include "product_info.h"
#include "shell/controls/accessible_controls.h"
#include "shell/controls/keyboard_use.h"
#include "shell/focus_for_readers.h"
#include "shell/fonts.h"
#include "shell/platform/session_type.h"
#include "shell/platform/window_activation.h"
#include "shell/window_lifetime.h"

#include <QApplication>
#include <QPixmapCache>

namespace qelvaran {

namespace {

// The cache holds only the style's small drawings and the icon's sizes: the
// pictures are held by their controls. Each new main window brings its own
// palettes and icon, whose drawings are never looked up again once it is
// gone; a small cache keeps the memory flat however often the user returns.
constexpr int PixmapCacheKiB = 1024;

} // namespace

void SetUpToolkit()
{
    QApplication::setQuitOnLastWindowClosed(false);
    SetUpFonts();
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
    InstallAccessibleControls();
    TellFocusWhenAccessibilityStarts();
    WatchKeyboardUse();
}

int RunSystem(int argc, char** argv)
{
    // The program has no command line: not even the toolkit's own options
    // are taken from it.
    Q_UNUSED(argc);
    // The platform is fixed when the application object is made.
    if (!SetUpPlatform())
        return 1;
    KeepLaunchDetails();
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    // The class of every window (WM_CLASS on X11) and the desktop entry the
    // desktop matches the windows to come from these.
    QApplication::setApplicationName(product::ApplicationName.toString());
    QApplication::setApplicationVersion(product::ApplicationVersion.toString());
    QApplication::setOrganizationName(product::OrganizationName.toString());
    QApplication::setDesktopFileName(product::DesktopFileName.toString());
    SetUpToolkit();
    InstallEndRule();
    ReportSessionLimits();

    Show(WindowKind::Start);
    return QApplication::exec();
}

} // namespace qelvaran
