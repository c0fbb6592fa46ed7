// What a listening screen reader is told of changes on the stage. Only
// events that Qt's Linux bridge forwards intact are sent: a reorder of the
// view's children goes out with a wrong signature that readers drop, so the
// objects that come and go are told one by one. The bridge tells the last
// focused object that it lost the focus with each focus event; so that it
// never names one that has gone, the focus passes to the view before its
// control leaves.

#include <QAccessible>
#include <QAccessibleInterface>

#include <algorithm>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/qt/web_view_impl.h"

namespace platform {

namespace {

bool waiting_to_arrive(const stage::impl& s, const display_object& object)
{
    return std::any_of(s.arrived.begin(), s.arrived.end(),
                       [&](const auto& a) { return a.first == &object && !a.second.expired(); });
}

// The interface of an object a reader may know now: exposed, on a stage,
// asked for before and not waiting to be announced; nullptr otherwise.
QAccessibleInterface* known(const display_object& object)
{
    if (!QAccessible::isActive() || !object.impl().accessible_id)
        return nullptr;
    const stage::impl* s = object.impl().shown_on();
    if (!s || waiting_to_arrive(*s, object))
        return nullptr;
    return accessible_of(object);
}

void send(QAccessibleInterface* iface, QAccessible::Event type)
{
    if (!iface)
        return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

void send_state(QAccessibleInterface* iface, void (*which)(QAccessible::State&))
{
    if (!iface)
        return;
    QAccessible::State changed;
    which(changed);
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

void send_focused(QAccessibleInterface* iface)
{
    send(iface, QAccessible::Focus);
}

}  // namespace

void announce_arrival(stage::impl& on, display_object& object)
{
    if (!QAccessible::isActive())
        return;
    std::vector<display_object*> all;
    flatten(object, all);
    for (display_object* o : all)
        on.arrived.emplace_back(o, o->impl().alive);
}

void announce_departure(display_object& object)
{
    std::vector<display_object*> all;
    flatten(object, all);
    for (display_object* o : all) {
        QAccessibleInterface* iface = known(*o);
        if (!iface)
            continue;
        stage::impl& s = *o->impl().shown_on();
        if (s.announced_focus == o && !s.announced_focus_alive.expired()) {
            s.announced_focus = nullptr;
            s.announced_focus_alive.reset();
            send_focused(QAccessible::queryAccessibleInterface(s.view));
        }
        send(iface, QAccessible::ObjectDestroyed);
    }
}

void announce_settled(stage::impl& on)
{
    std::vector<std::pair<display_object*, std::weak_ptr<int>>> arrived;
    arrived.swap(on.arrived);
    std::vector<const display_object*> told;
    for (const auto& [object, alive] : arrived) {
        if (alive.expired() || object->impl().shown_on() != &on ||
            std::find(told.begin(), told.end(), object) != told.end())
            continue;
        told.push_back(object);
        if (QAccessibleInterface* iface = accessible_of(*object))
            send(iface, QAccessible::ObjectCreated);
    }
    // A rebuild made the focused control anew: the reader hears the new one.
    const display_object* now = on.focused();
    const bool same = on.announced_focus == now && (!now || !on.announced_focus_alive.expired());
    if (!same && now)
        announce_focus(*now);
}

void announce_focus(const display_object& object)
{
    stage::impl* s = object.impl().shown_on();
    if (!s || !QAccessible::isActive())
        return;
    if (waiting_to_arrive(*s, object))
        return;  // told once it has arrived (announce_settled)
    s->announced_focus = &object;  // the bridge tells the one before that it lost the focus
    s->announced_focus_alive = object.impl().alive;
    if (QAccessibleInterface* iface = accessible_of(object))
        send_focused(iface);
}

void announce_text_change(const display_object& object, const std::string& before, const std::string& after)
{
    if (before == after)
        return;
    QAccessibleInterface* iface = known(object);
    if (!iface || !iface->textInterface())
        return;
    const QString old_text = QString::fromStdString(before);
    const QString new_text = QString::fromStdString(after);
    // Only what changed, so that a reader echoes the typed digit and not the whole field.
    qsizetype head = 0;
    while (head < old_text.size() && head < new_text.size() && old_text[head] == new_text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < old_text.size() - head && tail < new_text.size() - head &&
           old_text[old_text.size() - 1 - tail] == new_text[new_text.size() - 1 - tail])
        ++tail;
    QAccessibleTextUpdateEvent event(iface, static_cast<int>(head), old_text.mid(head, old_text.size() - head - tail),
                                     new_text.mid(head, new_text.size() - head - tail));
    QAccessible::updateAccessibility(&event);
}

void announce_selection(const display_object& object)
{
    if (QAccessibleInterface* iface = known(object))
        send(iface, QAccessible::Selection);
}

void announce_shown(const display_object& object, bool shown)
{
    if (QAccessibleInterface* iface = known(object))
        send(iface, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void announce_enabling(const display_object& object)
{
    if (QAccessibleInterface* iface = known(object))
        send_state(iface, [](QAccessible::State& s) { s.disabled = true; });
}

void announce_document(const web_view& view, bool arriving)
{
    if (!QAccessible::isActive() || (!arriving && !view.self().accessible_id))
        return;
    send(accessible_of(view), arriving ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
}

void announce_choice(display_object& list, int before, int after)
{
    QAccessibleInterface* iface = known(list);
    if (!iface || before == after)
        return;
    for (int index : {before, after})
        if (index >= 0 && index < list.impl().item_count())
            send(item_accessible_of(list, index), QAccessible::Selection);
    send(iface, QAccessible::DescriptionChanged);
}

void announce_pointed_item(display_object& list, int before, int after)
{
    stage::impl* s = list.impl().shown_on();
    if (!s || s->focused() != &list || !known(list) || before == after)
        return;
    const auto item = [&](int index) {
        return index >= 0 && index < list.impl().item_count() ? item_accessible_of(list, index) : nullptr;
    };
    (void)before;  // the bridge tells it that it lost the focus
    // Closed, the focus is back on the list.
    send_focused(after >= 0 ? item(after) : accessible_of(list));
}

}  // namespace platform
