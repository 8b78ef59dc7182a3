// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/keyboard_use.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace qelvaran {

namespace {

// A guarded pointer: once the application object deletes its child, it reads null rather than
// dangling.
QPointer<KeyboardUse>& TheOne()
{
    static QPointer<KeyboardUse> one;
    return one;
}

} // namespace

KeyboardUse& KeyboardUse::instance()
{
    if (!TheOne())
        TheOne() = new KeyboardUse(QCoreApplication::instance());
    return *TheOne();
}

KeyboardUse::KeyboardUse(QObject* application)
    : QObject(application)
{}

void KeyboardUse::watch()
{
    if (m_watching)
        return;
    m_watching = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        change(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        change(false);
        break;
    default:
        break;
    }
    // It only observes: each event goes on to its receiver unchanged.
    return QObject::eventFilter(watched, event);
}

void KeyboardUse::change(bool inUse)
{
    // Repeated key presses or clicks emit nothing; changed fires only when the state flips, such
    // as a key press after a click.
    if (inUse == m_inUse)
        return;
    m_inUse = inUse;
    emit changed(inUse);
}

void WatchKeyboardUse()
{
    KeyboardUse::instance().watch();
}

bool KeyboardInUse()
{
    // Asks without making the instance, so the answer is false until watching has started.
    return TheOne() && TheOne()->inUse();
}

} // namespace qelvaran
