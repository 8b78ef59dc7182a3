// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The desktop's accessibility service (org.a11y.Bus) on a session bus of the
// program's own, standing in for at-spi2-core's bus launcher: it says that
// accessibility is on and gives the address of the test's accessibility bus,
// but only once told to, so that the program's accessibility comes up when
// the test decides. The toolkit asks for the address once, as it starts.
// Registered by the test as a virtual object at /org/a11y/bus, it answers in
// the event loop of the thread that registered it.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>
#include <memory>

namespace qelvaran::e2e {

class AccessibilityServiceStandIn : public QDBusVirtualObject {
public:
    explicit AccessibilityServiceStandIn(QString accessibilityBus);

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    // Whether someone has asked for the address and not yet been answered.
    bool asked() const { return !m_asked.isEmpty(); }
    // Forgets who asked, and answers no one until told again.
    void reset();
    // Gives the address to whoever asked, and from now on at once.
    void answer();

private:
    QString m_accessibilityBus;
    QList<QDBusMessage> m_asked;
    std::unique_ptr<QDBusConnection> m_connection;
    bool m_answering = false;
};

} // namespace qelvaran::e2e
