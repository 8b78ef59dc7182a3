// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Linux: the event the toolkit's AT-SPI bridge sends when the window system
// activates a window, sent on the bridge's own connection to the
// accessibility bus, so that it comes from the application the reader knows
// and names the object the bridge serves for the window: the window's
// activation (org.a11y.atspi.Event.Window, Activate, with the window's name),
// then its "active" state (org.a11y.atspi.Event.Object, StateChanged). Each
// carries, as the bridge's events do, the application it comes from.
#include "shell/platform/reader_events.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace qelvaran {

namespace {

// The bridge's connection, by the name the toolkit opens it under; it is not
// connected while the bridge is not.
QDBusConnection BridgeConnection()
{
    return QDBusConnection(QStringLiteral("a11y"));
}

// The bridge serves the application at the root and every other object at a
// path that ends in its accessibility id.
QString AccessiblePath(QAccessibleInterface& object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(&object));
}
QString ApplicationPath()
{
    return QStringLiteral("/org/a11y/atspi/accessible/root");
}

// An object as AT-SPI refers to it: the connection that serves it and its
// path, "(so)".
struct ReaderObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ReaderObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ReaderObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// One AT-SPI event, "siiv(so)": what changed, two numbers, a value, and the
// application it comes from.
bool SendEvent(QDBusConnection& bus, const QString& path, const QString& interface,
               const QString& member, const QString& detail, int detail1, const QVariant& value)
{
    QDBusMessage event = QDBusMessage::createSignal(path, interface, member);
    event.setArguments({detail, detail1, 0, QVariant::fromValue(QDBusVariant(value)),
                        QVariant::fromValue(ReaderObjectReference{
                            bus.baseService(), QDBusObjectPath(ApplicationPath())})});
    return bus.send(event);
}

} // namespace

bool TellWindowActivated(QWidget& window)
{
    QDBusConnection bus = BridgeConnection();
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&window);
    if (!bus.isConnected() || !accessible || !accessible->isValid())
        return false;
    static const bool registered = [] {
        qDBusRegisterMetaType<ReaderObjectReference>();
        return true;
    }();
    Q_UNUSED(registered);

    const QString path = AccessiblePath(*accessible);
    const ReaderObjectReference self{bus.baseService(), QDBusObjectPath(path)};
    return SendEvent(bus, path, QStringLiteral("org.a11y.atspi.Event.Window"),
                     QStringLiteral("Activate"), {}, 0, accessible->text(QAccessible::Name)) &&
           SendEvent(bus, path, QStringLiteral("org.a11y.atspi.Event.Object"),
                     QStringLiteral("StateChanged"), QStringLiteral("active"), 1,
                     QVariant::fromValue(self));
}

} // namespace qelvaran
