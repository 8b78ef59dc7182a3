// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/focus_for_readers.h"

#include "shell/platform/reader_events.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

namespace qelvaran {

namespace {

// What was told in the toolkit's stead, for whoever follows what a reader
// hears (QT_LOGGING_RULES="qelvaran.readers.debug=true"); silent by default.
Q_LOGGING_CATEGORY(lcReaders, "qelvaran.readers", QtInfoMsg)

void TellFocus(QWidget* focus)
{
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

class FocusTeller final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // Before accessibility first comes up the bridge has not been made,
        // and no activation can have reached it.
        const bool first = !m_cameUp;
        m_cameUp = true;
        QWidget* const window = first ? QApplication::activeWindow() : nullptr;
        // A focus that comes later is told by the toolkit itself.
        QWidget* const focus = QApplication::focusWidget();
        if (!window && !focus)
            return;
        // The bridge tells its observers before it has registered the
        // program on the bus, and an event sent before that is lost: the
        // window and the focus are told once control is back in the event
        // loop, if they are still where they were.
        QMetaObject::invokeMethod(
            QApplication::instance(),
            [window = QPointer<QWidget>(window), focus = QPointer<QWidget>(focus)] {
                if (!QAccessible::isActive())
                    return;
                if (window && window == QApplication::activeWindow() &&
                    TellWindowActivated(*window))
                    qCDebug(lcReaders,
                            "Accessibility came up with the window \"%s\" already active: "
                            "its activation was told",
                            qUtf8Printable(window->windowTitle()));
                if (focus && focus == QApplication::focusWidget())
                    TellFocus(focus);
            },
            Qt::QueuedConnection);
    }

private:
    bool m_cameUp = false;
};

} // namespace

void TellFocusWhenAccessibilityStarts()
{
    static FocusTeller teller;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installActivationObserver(&teller);
}

} // namespace qelvaran
