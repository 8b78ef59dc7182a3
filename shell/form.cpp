// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/form.h"

#include "content/window_layout.h"
#include "shell/content_text.h"
#include "shell/controls/image_control.h"
#include "shell/controls/picture_control.h"
#include "shell/monitors.h"
#include "shell/pictures.h"
#include "shell/system_colors.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace qelvaran {

namespace {

// Every window of the program stays above other applications, so its system
// window is made that way from the start: the placement on top then changes
// no flag, and the X11 toolkit does not build the system window a second time
// at its first showing (it does so when the stays-on-top flag of an existing
// window changes). Hidden until placed, the window is in no band before then.
Qt::WindowFlags FlagsFor(Form::Frame frame)
{
    switch (frame) {
    case Form::Frame::Fixed:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
    case Form::Frame::None:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    }
    return Qt::Window | Qt::WindowStaysOnTopHint;
}

} // namespace

Form::Form(WindowKind kind, Frame frame, const TwipsRectangle& clientArea)
    : QWidget(nullptr, FlagsFor(frame))
    , m_kind(kind)
{
    // Designed from the primary monitor's corner, so on the primary monitor
    // wherever the desktop puts it.
    const QRect client = TwipsToPixels(*this, clientArea).translated(PrimaryCorner());
    setGeometry(client);
    setFixedSize(client.size());
    // The system window exists from the start (hidden), so that the frame is
    // part of the window's geometry wherever the platform knows it up front.
    create();

    // A screen's scale change reaches its windows as a change of its density.
    const auto watchScale = [this](QScreen* screen) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &Form::showPicturesForRatio);
    };
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        watchScale(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScale);
}

float Form::leftTwips() const
{
    return float(frameGeometry().x() - PrimaryCorner().x()) * TwipsPerPixelX(*this);
}
float Form::topTwips() const
{
    return float(frameGeometry().y() - PrimaryCorner().y()) * TwipsPerPixelY(*this);
}
float Form::widthTwips() const
{
    return float(frameGeometry().width()) * TwipsPerPixelX(*this);
}
float Form::heightTwips() const
{
    return float(frameGeometry().height()) * TwipsPerPixelY(*this);
}

void Form::setLeftTwips(float twips)
{
    const int x = RoundHalfToEven(twips / TwipsPerPixelX(*this)) + PrimaryCorner().x();
    if (x != frameGeometry().x())
        move(x, frameGeometry().y());
}

void Form::setTopTwips(float twips)
{
    const int y = RoundHalfToEven(twips / TwipsPerPixelY(*this)) + PrimaryCorner().y();
    if (y != frameGeometry().y())
        move(frameGeometry().x(), y);
}

void Form::setWidthTwips(float twips)
{
    resizeFrame(RoundHalfToEven(twips / TwipsPerPixelX(*this)), frameGeometry().height());
}

void Form::setHeightTwips(float twips)
{
    resizeFrame(frameGeometry().width(), RoundHalfToEven(twips / TwipsPerPixelY(*this)));
}

void Form::resizeFrame(int frameWidthPixels, int frameHeightPixels)
{
    // The frame is what the window manager adds around the client area.
    const QSize frameExtra = frameGeometry().size() - size();
    const QSize client(frameWidthPixels - frameExtra.width(),
                       frameHeightPixels - frameExtra.height());
    if (client != size())
        setFixedSize(client.expandedTo(QSize(1, 1)));
}

void Form::place(QWidget* control, const TwipsRectangle& rectangle) const
{
    control->setGeometry(TwipsToPixels(*this, rectangle));
}

ImageControl* Form::addImage(const ControlLayout& layout)
{
    auto* image = new ImageControl(this, ToQString(layout.Name));
    place(image, layout.Rectangle);
    image->setPicture(LoadPicture(*this, ToQString(layout.Picture)));
    image->setVisible(layout.VisibleAtLoad);
    return image;
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

bool Form::event(QEvent* event)
{
    // The toolkit tells the window, and then each of its controls, that it
    // has come to another screen before it paints the window there.
    bool ratioMayHaveChanged = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioMayHaveChanged = ratioMayHaveChanged || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (ratioMayHaveChanged)
        showPicturesForRatio();
    // The desktop's colour scheme has changed, or the program's palette.
    if (event->type() == QEvent::ApplicationPaletteChange)
        FollowColorScheme(*this);
    return QWidget::event(event);
}

void Form::showPicturesForRatio()
{
    const qreal ratio = PictureRatio(*this);
    const QList<PictureControl*> pictures = findChildren<PictureControl*>();
    for (PictureControl* picture : pictures)
        picture->showPictureFor(ratio);
}

} // namespace qelvaran
