// Role names as the accessibility bus gives them. Releases of AT-SPI name a
// few roles differently: a push button is "push button" on Debian 12's and
// "button" on Debian 13's. The tests name each role one way and accept every
// form a supported release gives.
#pragma once

#include <QString>
#include <QStringList>

namespace qelvaran::e2e {

// The names the bus may give a role the tests call by the first of them.
inline QStringList RoleNameForms(const QString& role)
{
    if (role == QLatin1String("push button") || role == QLatin1String("button"))
        return {QStringLiteral("push button"), QStringLiteral("button")};
    return {role};
}

// Whether a role name read from the bus is the role the tests mean.
inline bool SameRole(const QString& busRole, const QString& role)
{
    return RoleNameForms(role).contains(busRole);
}

} // namespace qelvaran::e2e
