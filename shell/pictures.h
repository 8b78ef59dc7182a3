// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program's built-in pictures, decoded when a window is built.
//
// Every picture has a twin drawn at twice the resolution for high-density
// screens, named as the toolkit names such files: "Form1_Image7.gif" has
// "Form1_Image7@2x.png" (content/dense_twin.h gives the rule). A window
// decodes one of the two for the density of its screen, never both. A file
// that is missing or cannot be read is said on the logging category
// qelvaran.pictures: a missing twin gives way to its picture, enlarged, and a
// missing picture leaves its control blank.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace qelvaran {

// The device pixel ratio a window's pictures are decoded for: the one its
// widgets are painted at, that of the screen the window is on (the primary
// screen before it has one).
qreal PictureRatio(const QWidget& widget);

// A built-in picture as a window shows it: its asset file and its pixels,
// decoded for one device pixel ratio. It keeps the file's name, so that the
// window can decode it again when it comes to a screen of another ratio.
class Picture {
public:
    Picture() = default;

    const QString& fileName() const { return m_fileName; }
    const QPixmap& pixmap() const { return m_pixmap; }
    // Whether these pixels are the ones a window of that ratio shows.
    bool isFor(qreal devicePixelRatio) const;

    // The pixels, wherever the toolkit takes a picture.
    operator const QPixmap&() const { return m_pixmap; }

private:
    friend Picture LoadPicture(const QString& fileName, qreal devicePixelRatio);
    Picture(const QString& fileName, qreal ratio, QPixmap pixmap);

    QString m_fileName;
    qreal m_ratio = 1.0;
    QPixmap m_pixmap;
};

// A picture by its asset file name, e.g. "Form1_Image7.gif", for a screen of
// the given device pixel ratio. Up to 1 that file, as it is. Above 1 its twin:
// at 2 exactly as drawn, at other ratios (150 %, 300 %) smoothly scaled to the
// screen's pixels once, here. The returned pixels carry the ratio, so they
// cover the same rectangle in every case.
Picture LoadPicture(const QString& fileName, qreal devicePixelRatio);

// The picture for the screen of `window` (see PictureRatio).
Picture LoadPicture(const QWidget& window, const QString& fileName);

// The application icon with all its images, decoded anew for each window that
// shows it.
QIcon ApplicationIcon();

// A mouse cursor made from an icon.
QCursor IconCursor(const QIcon& icon);

} // namespace qelvaran
