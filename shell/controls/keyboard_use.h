// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Whether the user works the program with the keyboard: from a key press on,
// until the next press of a mouse button, in any of its windows, as the
// desktops decide when to show focus rings. The picture buttons show their
// focus ring only while it is so (picture_control.h); they hear when it
// changes (KeyboardUse::changed), and the one that holds the focus is painted
// again, so that its ring comes or goes with it.
#pragma once

#include <QObject>

namespace qelvaran {

// Starts watching, for the rest of the run: once, after the application
// object exists, before the first window. Until then the keyboard counts as
// not in use.
void WatchKeyboardUse();

bool KeyboardInUse();

// Sees every event of the program before its receiver does, once watching.
class KeyboardUse : public QObject {
    Q_OBJECT

public:
    // The program's one, made at its first use once the application object
    // exists, and gone with it.
    static KeyboardUse& instance();

    bool inUse() const { return m_inUse; }

signals:
    // The keyboard has come into use, or gone out of use.
    void changed(bool inUse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardUse(QObject* application);
    friend void WatchKeyboardUse();
    void watch();
    void change(bool inUse);

    bool m_watching = false;
    bool m_inUse = false;
};

} // namespace qelvaran
