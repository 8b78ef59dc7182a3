#include "startup.h"

#include "fonts.h"
#include "product_info.h"
#include "window_lifetime.h"

#include <QApplication>

namespace qelvaran {

int RunSystem(int argc, char** argv)
{
    // The program has no command line: not even the toolkit's own options
    // are taken from it.
    Q_UNUSED(argc);
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    // The class of every window (WM_CLASS on X11) and the desktop entry the
    // desktop matches the windows to come from these.
    QApplication::setApplicationName(product::ApplicationName.toString());
    QApplication::setApplicationVersion(product::ApplicationVersion.toString());
    QApplication::setOrganizationName(product::OrganizationName.toString());
    QApplication::setDesktopFileName(product::DesktopFileName.toString());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    InstallEndRule();

    Show(WindowKind::Start);
    return QApplication::exec();
}

} // namespace qelvaran
