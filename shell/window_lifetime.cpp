// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/window_lifetime.h"

#include "shell/form.h"
#include "shell/platform/window_activation.h"
#include "shell/topmost.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <array>

namespace qelvaran {

namespace {

struct WindowSlot {
    FormFactory factory;
    QPointer<Form> window; // the loaded window; empty while not loaded
};

std::array<WindowSlot, WindowKindCount>& Slots()
{
    static std::array<WindowSlot, WindowKindCount> windowSlots;
    return windowSlots;
}

WindowSlot& SlotOf(WindowKind kind)
{
    return Slots()[static_cast<std::size_t>(kind)];
}

} // namespace

void SetFormFactory(WindowKind kind, FormFactory factory)
{
    SlotOf(kind).factory = std::move(factory);
}

void Show(WindowKind kind)
{
    WindowSlot& slot = SlotOf(kind);
    if (!slot.window) {
        if (!slot.factory)
            return; // a kind this build has no window for
        Form* const window = slot.factory().release();
        slot.window = window;
        // Closing a window through the window manager is an unload of it.
        QObject::connect(window, &Form::closeRequested, window, [window] { Unload(*window); });
        // Every load begins alike: the window goes to the top of the
        // always-on-top band, visible, where it was designed, and only then
        // does its own load work.
        PlaceOnTopKeepingGeometry(*window);
        window->formLoad();
    }
    if (!slot.window)
        return;
    if (!slot.window->isVisible())
        slot.window->show();
    // The window the user has just opened is the one he works in: the
    // keyboard goes where his eyes are. The placement did not activate it.
    RequestActivation(*slot.window);
}

void Unload(Form& window)
{
    WindowSlot& slot = SlotOf(window.kind());
    if (slot.window != &window)
        return; // already unloaded
    slot.window = nullptr;
    // Hidden now, gone from the screen and from input at once; deleted once
    // control is back in the event loop, since this may run inside one of
    // its own handlers.
    window.hide();
    window.deleteLater();
}

Form* LoadedWindow(WindowKind kind)
{
    return SlotOf(kind).window.data();
}

bool IsLoaded(const Form& window)
{
    return SlotOf(window.kind()).window == &window;
}

bool AnyWindowLoaded()
{
    for (const WindowSlot& slot : Slots()) {
        if (slot.window)
            return true;
    }
    return false;
}

void InstallEndRule(std::function<void()> end)
{
    if (!end)
        end = [] { QCoreApplication::quit(); };
    // aboutToBlock comes when the event loop has handled everything pending and
    // is about to wait: control is back in the loop, outside every handler.
    // Processing pending events from inside a handler never blocks; the one
    // wait inside a handler, the slide's wait for the window system's answer
    // to a move, lasts only while its window is loaded, so the test never
    // succeeds there.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     QCoreApplication::instance(), [end = std::move(end)] {
                         if (!AnyWindowLoaded())
                             end();
                     });
}

} // namespace qelvaran
