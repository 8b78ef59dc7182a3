// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The base of Qelvaran's four windows.
//
// A Form is one loaded window: the system window and its controls, built in
// their design-time state by the constructor. The shell
// (shell/window_lifetime.h) creates it, runs its load handler and destroys it
// on unload; a Form never deletes or closes itself, not even when the window
// manager asks it to. Its outer frame is read and written in twips as
// single-precision values, like every geometry of the program.
//
// A window's pictures are decoded for its device pixel ratio (shell/pictures.h).
// When the ratio changes, because the window has come to another screen or
// its screen's scale has changed, the window decodes them again for the new
// ratio, once, before it is painted there; painting never decodes.
//
// When the desktop's colour scheme changes while the window is loaded, the
// window and its controls take their colour roles from it again
// (shell/system_colors.h).
#pragma once

#include "content/twips_rectangle.h"
#include "shell/window_kind.h"

#include <QWidget>

namespace qelvaran {

class ImageControl;
struct ControlLayout;

class Form : public QWidget {
    Q_OBJECT

public:
    enum class Frame {
        Fixed, // title bar with caption, system menu and close button; no minimize or maximize
        None,  // no border and no title bar
    };

    WindowKind kind() const { return m_kind; }

    // The outer frame on the screen, in twips; Left and Top count from the
    // primary monitor's top-left corner (shell/monitors.h).
    float leftTwips() const;
    float topTwips() const;
    float widthTwips() const;
    float heightTwips() const;
    void setLeftTwips(float twips);
    void setTopTwips(float twips);
    void setWidthTwips(float twips);
    void setHeightTwips(float twips);

    // The window's own load work, run once by the shell when the window has
    // been put on top, visible (shell/window_lifetime.h); none by default.
    virtual void formLoad() {}

signals:
    // The window manager asks to close the window (its close box). The window
    // stays as it is; the shell unloads it, and no handler of it runs.
    void closeRequested();

protected:
    // clientArea: where the client area is designed to stand on the screen, in twips.
    Form(WindowKind kind, Frame frame, const TwipsRectangle& clientArea);

    // Places a control at its designed rectangle (twips, relative to the client area).
    void place(QWidget* control, const TwipsRectangle& rectangle) const;
    // An image control as its row of the window's layout has it: named, placed,
    // showing its picture, and visible or hidden as at load.
    ImageControl* addImage(const ControlLayout& layout);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Gives every picture of the window its pixels for the window's device
    // pixel ratio; a picture already made for it is left as it is.
    void showPicturesForRatio();
    void resizeFrame(int frameWidthPixels, int frameHeightPixels);

    WindowKind m_kind;
};

} // namespace qelvaran
