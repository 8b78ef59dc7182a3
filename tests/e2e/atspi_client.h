// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A client of the desktop's accessibility bus (AT-SPI), as a screen reader
// is one: it finds a program's objects by role and name, reads them and runs
// their actions, through the bus alone. Nothing is cached on this side, so
// every answer is the program's answer at that moment.
#pragma once

#include "tests/e2e/accessible_roles.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <sys/types.h>

struct _AtspiAccessible;
struct _AtspiEvent;
struct _AtspiEventListener;

namespace qelvaran::e2e {

class AccessibleObject {
public:
    AccessibleObject() = default;

    bool isNull() const { return !m_object; }
    QString name() const;
    QString description() const;
    // The role as the bus names it: "push button", "image", "list item"
    // (accessible_roles.h tells the forms of other releases).
    QString roleName() const;
    // Whether the bus names the role by one of the role's names.
    bool hasRole(const AccessibleRole& role) const;
    // Visible and on the screen, as a screen reader decides what to offer.
    bool showing() const;
    bool enabled() const;
    bool focused() const;
    QStringList actionNames() const;
    // Runs the named action; false when the object has no such action or
    // the call failed (error says why).
    bool doAction(const QString& action, QString* error = nullptr) const;
    // The whole text of an object with the text interface.
    QString text() const;
    // The attributes of the text at its start ("size" is the font size).
    QMap<QString, QString> textAttributes() const;

    int childCount() const;
    AccessibleObject child(int index) const;
    // This object and everything below it, depth first, that matches.
    QList<AccessibleObject> find(const std::function<bool(const AccessibleObject&)>& matches) const;
    // The first showing object below this one with the role and the name.
    AccessibleObject findShowing(const AccessibleRole& role, const QString& name) const;
    // A readable outline of the tree below, one object per line.
    QString outline(int depth = 0) const;

private:
    friend class AccessibilityBus;
    friend class FocusRecord;
    std::shared_ptr<_AtspiAccessible> m_object;
};

// What a screen reader hears of the focus: the object that took it last and
// the window activated last, as the bus reported them, read when reported.
class FocusRecord {
public:
    struct Focus {
        QString role;
        QString name;
        bool operator==(const Focus&) const = default;
    };

    FocusRecord();
    ~FocusRecord();
    FocusRecord(const FocusRecord&) = delete;
    FocusRecord& operator=(const FocusRecord&) = delete;

    // One report: a window activated ("activate", the window's name) or an
    // object that took the focus ("focused", its role and name).
    struct Report {
        QString kind;
        QString role;
        QString name;
        bool operator==(const Report&) const = default;
    };

    // Each first handles what the bus has sent meanwhile.
    Focus focused();
    QString activeWindow();
    // Every report since the last clear(), in the order the bus sent them.
    QList<Report> reports();
    // Forgets everything heard, so that the next report is a new one.
    void clear();

private:
    static void heard(_AtspiEvent* event, void* record);

    _AtspiEventListener* m_listener = nullptr;
    Focus m_focused;
    QString m_activeWindow;
    QList<Report> m_reports;
};

class AccessibilityBus {
public:
    // Connects to the accessibility bus of the session; false when it cannot.
    static bool connect();
    // The program's application object on the bus, or a null object.
    static AccessibleObject application(pid_t pid);
};

} // namespace qelvaran::e2e
