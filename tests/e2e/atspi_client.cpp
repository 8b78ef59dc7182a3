// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// libatspi's headers come first: they use names that Qt's keywords would take.
#include <atspi/atspi.h>

#include "tests/e2e/atspi_client.h"

namespace qelvaran::e2e {

namespace {

// A method call waits this long for the program's answer. Some actions run
// long handlers (the exit picture's slide answers only once the window is
// off the screen), and the machine may be busy.
constexpr int CallTimeoutMs = 30'000;

// Deleter for libatspi's GObject-based objects, shared by Ref and by AccessibleObject's shared
// pointer. Getters here can hand back null, which it skips.
struct Unref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
// Owns one reference and drops it when it goes out of scope.
template <typename Interface> using Ref = std::unique_ptr<Interface, Unref>;

// Takes ownership of a GLib-allocated string: it copies the string into a QString, then frees it.
QString Take(gchar* text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

// Frees the error and returns its message; an empty result means the call succeeded. It is called
// after every call, even where the message is dropped, so no GError leaks.
QString Describe(GError* error)
{
    if (!error)
        return {};
    const QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    return message;
}

// Lets libatspi handle what the bus has sent meanwhile.
void Settle()
{
    // Dispatches everything pending on the default main context without blocking. Bus replies and
    // events, including those for FocusRecord::heard, are handled before the caller reads.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

} // namespace

bool AccessibilityBus::connect()
{
    // 0 is success, 1 means it was done before.
    if (atspi_init() > 1)
        return false;
    // The same limit applies to method calls and to libatspi's other timeout.
    atspi_set_timeout(CallTimeoutMs, CallTimeoutMs);
    return true;
}

AccessibleObject AccessibilityBus::application(pid_t pid)
{
    Settle();
    AccessibleObject desktop;
    desktop.m_object.reset(atspi_get_desktop(0), Unref());
    if (desktop.isNull())
        return {};
    // With caching off, every read goes to the program, so answers are never stale.
    atspi_accessible_set_cache_mask(desktop.m_object.get(), ATSPI_CACHE_NONE);
    for (int index = 0; index < desktop.childCount(); ++index) {
        AccessibleObject application = desktop.child(index);
        if (application.isNull())
            continue;
        GError* error = nullptr;
        const guint applicationPid =
            atspi_accessible_get_process_id(application.m_object.get(), &error);
        Describe(error);
        // The first application with the pid is returned; its cache is turned off too, because the
        // objects below are reached through it.
        if (applicationPid == guint(pid)) {
            atspi_accessible_set_cache_mask(application.m_object.get(), ATSPI_CACHE_NONE);
            return application;
        }
    }
    return {};
}

QString AccessibleObject::name() const
{
    GError* error = nullptr;
    const QString name = Take(atspi_accessible_get_name(m_object.get(), &error));
    Describe(error);
    return name;
}

QString AccessibleObject::description() const
{
    GError* error = nullptr;
    const QString description = Take(atspi_accessible_get_description(m_object.get(), &error));
    Describe(error);
    return description;
}

QString AccessibleObject::roleName() const
{
    GError* error = nullptr;
    const QString role = Take(atspi_accessible_get_role_name(m_object.get(), &error));
    Describe(error);
    return role;
}

bool AccessibleObject::hasRole(const AccessibleRole& role) const
{
    return role.isNamed(roleName());
}

bool AccessibleObject::showing() const
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(m_object.get()));
    // Showing needs both SHOWING and VISIBLE; a state set that cannot be read counts as not
    // showing.
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING) &&
           atspi_state_set_contains(states.get(), ATSPI_STATE_VISIBLE);
}

bool AccessibleObject::enabled() const
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(m_object.get()));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_ENABLED);
}

bool AccessibleObject::focused() const
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(m_object.get()));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED);
}

QStringList AccessibleObject::actionNames() const
{
    QStringList names;
    Ref<AtspiAction> action(atspi_accessible_get_action_iface(m_object.get()));
    if (!action)
        return names;
    GError* error = nullptr;
    const int count = atspi_action_get_n_actions(action.get(), &error);
    Describe(error);
    for (int index = 0; index < count; ++index) {
        // The pointer is reset each time, because Describe frees the error but leaves the local
        // pointing at it, and GLib wants a null GError on entry.
        error = nullptr;
        names.append(Take(atspi_action_get_action_name(action.get(), index, &error)));
        Describe(error);
    }
    return names;
}

bool AccessibleObject::doAction(const QString& actionName, QString* error) const
{
    // The index is the action's position in actionNames(); it is valid only while the object's
    // list of actions stays the same between the two fetches.
    const int index = int(actionNames().indexOf(actionName));
    Ref<AtspiAction> action(atspi_accessible_get_action_iface(m_object.get()));
    if (index < 0 || !action) {
        if (error)
            *error = QStringLiteral("no action \"%1\"").arg(actionName);
        return false;
    }
    GError* failure = nullptr;
    const bool done = atspi_action_do_action(action.get(), index, &failure);
    const QString message = Describe(failure);
    if (error)
        *error = message;
    // Success needs both a true return and no error, since either alone can signal failure.
    return done && message.isEmpty();
}

QString AccessibleObject::text() const
{
    Ref<AtspiText> text(atspi_accessible_get_text_iface(m_object.get()));
    if (!text)
        return {};
    GError* error = nullptr;
    const int count = atspi_text_get_character_count(text.get(), &error);
    Describe(error);
    error = nullptr;
    // Reads the whole character range in one call.
    const QString whole = Take(atspi_text_get_text(text.get(), 0, count, &error));
    Describe(error);
    return whole;
}

QMap<QString, QString> AccessibleObject::textAttributes() const
{
    QMap<QString, QString> attributes;
    Ref<AtspiText> text(atspi_accessible_get_text_iface(m_object.get()));
    if (!text)
        return attributes;
    GError* error = nullptr;
    gint start = 0;
    gint end = 0;
    // Offset 0 gives the attributes of the run holding the first character; start and end receive
    // that run's bounds, which are not used.
    GHashTable* table = atspi_text_get_text_attributes(text.get(), 0, &start, &end, &error);
    Describe(error);
    if (!table)
        return attributes;
    GHashTableIter iterator;
    gpointer key = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&iterator, table);
    // Keys and values belong to the table, so they are copied before it is unreffed.
    while (g_hash_table_iter_next(&iterator, &key, &value))
        attributes.insert(QString::fromUtf8(static_cast<const char*>(key)),
                          QString::fromUtf8(static_cast<const char*>(value)));
    g_hash_table_unref(table);
    return attributes;
}

int AccessibleObject::childCount() const
{
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(m_object.get(), &error);
    // On error the count is 0, so loops over the children do nothing.
    return Describe(error).isEmpty() ? count : 0;
}

AccessibleObject AccessibleObject::child(int index) const
{
    GError* error = nullptr;
    AccessibleObject child;
    child.m_object.reset(atspi_accessible_get_child_at_index(m_object.get(), index, &error),
                         Unref());
    Describe(error);
    return child;
}

QList<AccessibleObject>
AccessibleObject::find(const std::function<bool(const AccessibleObject&)>& matches) const
{
    QList<AccessibleObject> found;
    if (isNull())
        return found;
    // Pre-order: the object comes before its children, and children come in index order, so
    // results read top to bottom.
    if (matches(*this))
        found.append(*this);
    const int count = childCount();
    // A child that cannot be fetched is null and adds nothing.
    for (int index = 0; index < count; ++index)
        found.append(child(index).find(matches));
    return found;
}

AccessibleObject AccessibleObject::findShowing(const AccessibleRole& role,
                                               const QString& name) const
{
    // Pending changes are settled before the walk. value(0) gives a null object when nothing
    // matches.
    Settle();
    const QList<AccessibleObject> found = find([&](const AccessibleObject& object) {
        return object.hasRole(role) && object.name() == name && object.showing();
    });
    return found.value(0);
}

QString AccessibleObject::outline(int depth) const
{
    if (isNull())
        return {};
    // Each level is indented by two spaces, e.g. depth 2 gives four spaces before the role.
    QString line = QString(depth * 2, u' ') + QStringLiteral("%1 \"%2\"").arg(roleName(), name());
    const QStringList actions = actionNames();
    if (!actions.isEmpty())
        line += QStringLiteral(" actions: %1").arg(actions.join(QStringLiteral(", ")));
    line += showing() ? QString() : QStringLiteral(" (not showing)");
    line += enabled() ? QString() : QStringLiteral(" (disabled)");
    QString result = line + u'\n';
    const int count = childCount();
    for (int index = 0; index < count; ++index)
        result += child(index).outline(depth + 1);
    return result;
}

FocusRecord::FocusRecord()
{
    // The listener gets this as its user data; FocusRecord cannot be copied, so the pointer stays
    // valid until the destructor deregisters it.
    m_listener = atspi_event_listener_new(&FocusRecord::heard, this, nullptr);
    for (const char* type : {"object:state-changed:focused", "window:activate"}) {
        GError* error = nullptr;
        atspi_event_listener_register(m_listener, type, &error);
        Describe(error);
    }
}

FocusRecord::~FocusRecord()
{
    // These must be the same event types that were registered, so that no event reaches a
    // destroyed record.
    for (const char* type : {"object:state-changed:focused", "window:activate"}) {
        GError* error = nullptr;
        atspi_event_listener_deregister(m_listener, type, &error);
        Describe(error);
    }
    g_object_unref(m_listener);
}

void FocusRecord::heard(AtspiEvent* event, void* record)
{
    // Runs on this thread, from the main-context iteration in Settle.
    auto& self = *static_cast<FocusRecord*>(record);
    const QString type = QString::fromUtf8(event->type);
    AccessibleObject source;
    // The event's source is borrowed; the extra reference balances the Unref that runs when source
    // goes.
    source.m_object.reset(static_cast<AtspiAccessible*>(g_object_ref(event->source)), Unref());
    if (type.startsWith(QLatin1String("window:activate"))) {
        self.m_activeWindow = source.name();
        self.m_reports.append({QStringLiteral("activate"), {}, self.m_activeWindow});
    } else if (event->detail1 == 1) {
        self.m_focused = {source.roleName(), source.name()};
        self.m_reports.append(
            {QStringLiteral("focused"), self.m_focused.role, self.m_focused.name});
    }
    // The event is freed once it has been read; nothing keeps a pointer into it.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

FocusRecord::Focus FocusRecord::focused()
{
    // Reports the bus has already sent are handled first, so the answer includes them.
    Settle();
    return m_focused;
}

QString FocusRecord::activeWindow()
{
    Settle();
    return m_activeWindow;
}

QList<FocusRecord::Report> FocusRecord::reports()
{
    Settle();
    return m_reports;
}

void FocusRecord::clear()
{
    // Reports already sent are handled before the clear, so they cannot arrive afterwards and look
    // new.
    Settle();
    m_focused = {};
    m_activeWindow.clear();
    m_reports.clear();
}

} // namespace qelvaran::e2e
