#pragma once
// Internal to the platform: the Qt accessibility interfaces. The stage's view
// gets one whose children are the objects on the stage that a screen reader
// should know (and the web views on it), each with its role, name, value,
// states and press action.

#include <QAccessible>

#include <vector>

#include "platform/accessible.h"
#include "platform/display_object.h"
#include "platform/qt/stage_impl.h"
#include "platform/web_view.h"

namespace platform {

// Our factory with Qt's accessibility, once per process.
void install_accessible_factory();

// The role an object is exposed with; none for decoration.
accessible_role effective_role(const display_object& object);
// A role that makes a control: something to press or to type into.
bool is_control(accessible_role role);

// The interface of an exposed object (made and registered on first use), or nullptr.
QAccessibleInterface* accessible_of(const display_object& object);
QAccessibleInterface* accessible_of(const web_view& view);
// Drops a registered interface; the id becomes 0.
void forget_accessible(unsigned& id);
// Tells a listening screen reader that the object has the keyboard focus.
void announce_focus(const display_object& object);

// The objects, sorted for reading: line by line from the top (an object
// whose middle lies within a line's height joins it), left to right in a line.
std::vector<display_object*> in_reading_order(std::vector<display_object*> objects);

}  // namespace platform
