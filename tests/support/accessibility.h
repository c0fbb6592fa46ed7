#pragma once
// The stage as a screen reader sees it: Qt's accessibility interface of the
// stage's view, its children, and the press action on one of them.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_object.h"
#include "platform/qt/accessible_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/stage.h"

namespace quilvane::testing {

// A field tag (or, ending in "[", a field array) that reports another role
// than its kind's: a value field, a picture, or an object not listed at all.
struct role_exception {
    std::string_view field;
    QAccessible::Role role;
};

// The role a visible object of a screen must report: its exception's, else
// its kind's (NoRole: not listed).
inline QAccessible::Role expected_role(const platform::display_object& o,
                                       std::initializer_list<role_exception> exceptions)
{
    for (const role_exception& e : exceptions)
        if (e.field.ends_with('[') ? o.field().starts_with(e.field) : o.field() == e.field)
            return e.role;
    switch (o.kind()) {
    case platform::object_kind::button: return QAccessible::Button;
    case platform::object_kind::text: return QAccessible::StaticText;
    case platform::object_kind::list: return QAccessible::List;
    default: return QAccessible::NoRole;
    }
}

inline QAccessibleInterface* view_interface(const platform::stage& stage)
{
    return QAccessible::queryAccessibleInterface(stage.self().view);
}

inline std::vector<QAccessibleInterface*> children_of(QAccessibleInterface* parent)
{
    std::vector<QAccessibleInterface*> out;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        out.push_back(parent->child(i));
    return out;
}

// The interface that the view lists for this object, or nullptr when it lists none.
inline QAccessibleInterface* listed(const platform::stage& stage, const platform::display_object& object)
{
    QAccessibleInterface* iface = platform::accessible_of(object);
    QAccessibleInterface* view = view_interface(stage);
    return iface && view && view->indexOfChild(iface) >= 0 ? iface : nullptr;
}

inline std::string name_of(QAccessibleInterface* iface) { return iface->text(QAccessible::Name).toStdString(); }
inline std::string value_of(QAccessibleInterface* iface) { return iface->text(QAccessible::Value).toStdString(); }

// The first child of the view, shown or not as asked, with that role and name; nullptr when none.
inline QAccessibleInterface* child_named(const platform::stage& stage, QAccessible::Role role, const std::string& name,
                                         bool shown = true)
{
    for (QAccessibleInterface* c : children_of(view_interface(stage)))
        if (c->role() == role && name_of(c) == name && c->state().invisible != shown)
            return c;
    return nullptr;
}

// The press action, as a screen reader's user gives it; false when the interface has none.
inline bool press(QAccessibleInterface* iface)
{
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

}  // namespace quilvane::testing
