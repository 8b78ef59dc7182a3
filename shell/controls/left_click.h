// Tells a left-button click on a control (pressed and released over it) from
// other mouse input; picture controls use it for their click notification.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace qelvaran {

class LeftClick {
public:
    void press(const QMouseEvent& event) { m_pressed = event.button() == Qt::LeftButton; }

    // True when this release completes a click inside `area`.
    bool release(const QMouseEvent& event, const QRect& area)
    {
        const bool click = m_pressed && event.button() == Qt::LeftButton &&
                           area.contains(event.position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};

} // namespace qelvaran
