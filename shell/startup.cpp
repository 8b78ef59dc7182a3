#include "startup.h"

#include "fonts.h"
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
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    InstallEndRule();

    Show(WindowKind::Start);
    return QApplication::exec();
}

} // namespace qelvaran
