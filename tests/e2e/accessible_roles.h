// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The roles a screen reader finds the program's controls by, each with every
// name the accessibility bus gives it. AT-SPI renamed some roles between
// releases: a push button reads "push button" with at-spi2-core 2.46
// (Debian 12) and "button" with 2.56 (Debian 13). A role matches any of its
// names, and only those.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace qelvaran::e2e {

class AccessibleRole {
public:
    AccessibleRole(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_names.append(QString::fromLatin1(name));
    }

    // Whether a role name read from the bus is one of this role's names.
    bool isNamed(const QString& roleName) const { return m_names.contains(roleName); }
    // The names, for a test's messages: "push button" or "button".
    QString describe() const
    {
        return QLatin1Char('"') + m_names.join(QStringLiteral("\" or \"")) + QLatin1Char('"');
    }

private:
    QStringList m_names;
};

inline const AccessibleRole PushButtonRole{"push button", "button"};
inline const AccessibleRole ImageRole{"image"};
inline const AccessibleRole ListRole{"list"};
inline const AccessibleRole ListItemRole{"list item"};
inline const AccessibleRole TextRole{"text"};

} // namespace qelvaran::e2e
