#include "shell/controls/keyboard_use.h"

#include "shell/controls/picture_control.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace qelvaran {

namespace {

// Sees every event of the program before its receiver does.
class KeyboardUse : public QObject {
public:
    static void watch()
    {
        if (!instance())
            instance() = new KeyboardUse(QCoreApplication::instance());
    }
    static bool inUse() { return instance() && instance()->m_inUse; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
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
        return QObject::eventFilter(watched, event);
    }

private:
    explicit KeyboardUse(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    void change(bool inUse)
    {
        if (inUse == m_inUse)
            return;
        m_inUse = inUse;
        if (auto* focused = qobject_cast<PictureControl*>(QApplication::focusWidget()))
            focused->update();
    }

    // The one watch, gone with the application object.
    static QPointer<KeyboardUse>& instance()
    {
        static QPointer<KeyboardUse> watch;
        return watch;
    }

    bool m_inUse = false;
};

} // namespace

void WatchKeyboardUse()
{
    KeyboardUse::watch();
}

bool KeyboardInUse()
{
    return KeyboardUse::inUse();
}

} // namespace qelvaran
