#include "shell/focus_for_readers.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace qelvaran {

namespace {

void TellFocus(QWidget* focus)
{
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

class FocusTeller final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        // A focus that comes later is told by the toolkit itself.
        QWidget* const focus = active ? QApplication::focusWidget() : nullptr;
        if (!focus)
            return;
        // The bridge tells its observers before it has registered the
        // program on the bus, and an event sent before that is lost: the
        // focus is told once control is back in the event loop, if it is
        // still there.
        QMetaObject::invokeMethod(
            focus,
            [focus = QPointer<QWidget>(focus)] {
                if (focus && focus == QApplication::focusWidget() && QAccessible::isActive())
                    TellFocus(focus);
            },
            Qt::QueuedConnection);
    }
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
