// The program's built-in pictures, decoded when a window is built.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace qelvaran {

// A picture by its asset file name, e.g. "Form1_Image7.gif".
QPixmap LoadPicture(const QString& fileName);

// The application icon with all its images, decoded anew for each window that
// shows it.
QIcon ApplicationIcon();

// A mouse cursor made from an icon.
QCursor IconCursor(const QIcon& icon);

} // namespace qelvaran
