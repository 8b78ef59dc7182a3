// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/accessibility_service_stand_in.h"

#include <QDBusVariant>
#include <QVariant>
#include <QVariantMap>
#include <utility>

namespace qelvaran::e2e {

AccessibilityServiceStandIn::AccessibilityServiceStandIn(QString accessibilityBus)
    : m_accessibilityBus(std::move(accessibilityBus))
{}

bool AccessibilityServiceStandIn::handleMessage(const QDBusMessage& message,
                                                const QDBusConnection& connection)
{
    // Calls for the address are held, not answered, until answer() has run. Returning true claims
    // the message, so no error reply goes back for it.
    if (message.member() == QLatin1String("GetAddress")) {
        m_asked.append(message);
        // Each call replaces the kept connection, and answer() replies on the last one seen;
        // before any call it is null, which is harmless because m_asked is then empty.
        m_connection = std::make_unique<QDBusConnection>(connection);
        if (m_answering)
            answer();
        return true;
    }
    // org.freedesktop.DBus.Properties: IsEnabled and ScreenReaderEnabled.
    QDBusMessage reply;
    // Get answers true whichever property it names, so IsEnabled and ScreenReaderEnabled both read
    // as on.
    if (message.member() == QLatin1String("Get"))
        reply = message.createReply(QVariant::fromValue(QDBusVariant(true)));
    else if (message.member() == QLatin1String("GetAll"))
        reply = message.createReply(QVariantMap{{QStringLiteral("IsEnabled"), true},
                                                {QStringLiteral("ScreenReaderEnabled"), true}});
    else
        return false;
    connection.send(reply);
    return true;
}

void AccessibilityServiceStandIn::reset()
{
    m_asked.clear();
    m_answering = false;
}

void AccessibilityServiceStandIn::answer()
{
    m_answering = true;
    // Replies go out in the order the calls came. Clearing afterwards means a second answer()
    // resends nothing, and calls that come later are answered at once from handleMessage.
    for (const QDBusMessage& question : std::as_const(m_asked))
        m_connection->send(question.createReply(m_accessibilityBus));
    m_asked.clear();
}

} // namespace qelvaran::e2e
