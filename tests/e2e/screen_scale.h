// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// From the program's designed pixels (its look at 100 %) to the screen's:
// every place and size the tests know is designed, and the program draws
// them as much larger as the screen's scale (a toolkit's scale factor, a
// Windows display scale). At 100 % and 200 % each designed pixel is a whole
// number of the screen's; in between the tests allow for the rounding.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>
#include <cstdlib>

namespace qelvaran::e2e {

class ScreenScale {
public:
    constexpr ScreenScale() = default;
    constexpr explicit ScreenScale(int percent)
        : m_percent(percent)
    {}

    constexpr int percent() const { return m_percent; }
    constexpr qreal factor() const { return m_percent / 100.0; }
    // Whether designed pixels fall on whole pixels of the screen.
    constexpr bool isWhole() const { return m_percent % 100 == 0; }

    // A designed point, in the screen's pixels.
    QPoint onScreen(QPoint designed) const
    {
        return QPoint(qRound(designed.x() * factor()), qRound(designed.y() * factor()));
    }

    // The screen's pixels a designed rectangle covers, wholly or in part.
    QRect covering(const QRect& designed) const
    {
        return QRect(QPoint(qFloor(designed.left() * factor()), qFloor(designed.top() * factor())),
                     QPoint(qCeil((designed.right() + 1) * factor()) - 1,
                            qCeil((designed.bottom() + 1) * factor()) - 1));
    }

    // The screen's pixels wholly inside a designed rectangle.
    QRect within(const QRect& designed) const
    {
        return QRect(QPoint(qCeil(designed.left() * factor()), qCeil(designed.top() * factor())),
                     QPoint(qFloor((designed.right() + 1) * factor()) - 1,
                            qFloor((designed.bottom() + 1) * factor()) - 1));
    }

    // Whether a size shown on the screen is the designed one: where it comes
    // to a half pixel, either neighbour will do (the toolkit rounds one way,
    // the window manager's call half to even).
    bool shows(const QSize& shown, const QSize& designed) const
    {
        return std::abs(shown.width() - designed.width() * factor()) <= 0.5 &&
               std::abs(shown.height() - designed.height() * factor()) <= 0.5;
    }

private:
    int m_percent = 100;
};

} // namespace qelvaran::e2e
