// The program's built-in pictures, decoded when a window is built.
//
// Every picture has a twin drawn at twice the resolution for high-density
// screens, named as the toolkit names such files: "Form1_Image7.gif" has
// "Form1_Image7@2x.png" (a JPEG keeps its format: "Form1_Image1@2x.jpg"). A
// window decodes one of the two for the density of its screen, never both.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace qelvaran {

// The device pixel ratio a window's pictures are decoded for: that of its
// window on the screen once there is one, else that of the screen the window
// is placed on.
qreal PictureRatio(const QWidget& widget);

// A picture by its asset file name, e.g. "Form1_Image7.gif", for a screen of
// the given device pixel ratio. Up to 1 that file, as it is. Above 1 its twin:
// at 2 exactly as drawn, at other ratios (150 %, 300 %) smoothly scaled to the
// screen's pixels once, here. The returned picture carries the ratio, so it
// covers the same rectangle in every case.
QPixmap LoadPicture(const QString& fileName, qreal devicePixelRatio);

// The picture for the screen of `window` (see PictureRatio).
QPixmap LoadPicture(const QWidget& window, const QString& fileName);

// The application icon with all its images, decoded anew for each window that
// shows it.
QIcon ApplicationIcon();

// A mouse cursor made from an icon.
QCursor IconCursor(const QIcon& icon);

} // namespace qelvaran
