// Windows: no Windows machine has the design face, so it is built into the
// program (the Open Font License allows that) and made known to the toolkit
// for this run only; nothing is installed on the machine.
#include "fonts.h"

#include <QFontDatabase>
#include <QString>

namespace qelvaran {

void InstallApplicationFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lateef-Regular.ttf"));
}

} // namespace qelvaran
