#pragma once
// Internal to the platform: the Qt accessibility interfaces. The stage's view
// gets one whose children are the objects on the stage that a screen reader
// should know (and the web views on it), each with its role, name, value,
// states and press action.

#include <QAccessible>
#include <QRectF>
#include <QTextDocument>

#include <cstddef>
#include <string>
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

// What a listening screen reader hears of changes, in the events Qt's bridge
// forwards intact (it mangles a reorder of the view's children, so objects
// that come and go are told one by one). Nothing is sent for an object whose
// interface no reader has seen, nor for one off the stage.
// The object and its children came on the stage: told once the event in hand is done.
void announce_arrival(stage::impl& on, display_object& object);
// The object and its children leave the stage: told while they still answer.
void announce_departure(display_object& object);
// The arrivals still on the stage, and the focus where a rebuild moved it.
void announce_settled(stage::impl& on);
void announce_text_change(const display_object& object, const std::string& before, const std::string& after);
void announce_selection(const display_object& object);
void announce_shown(const display_object& object, bool shown);
void announce_enabling(const display_object& object);
// The results panel put on (after) or taken off (before) the stage.
void announce_document(const web_view& view, bool arriving);
// A list's choice, and the row the arrows point at while it is open.
void announce_choice(display_object& list, int before, int after);
void announce_pointed_item(display_object& list, int before, int after);  // -1: none, the list closed

// The Qt role of a role, and the word of a Qt role ("none" for any other).
QAccessible::Role qt_role(accessible_role role);
const char* role_word(QAccessible::Role role);
// A text as a reader takes it: without blanks at its ends, line breaks as spaces.
std::string tidy(std::string text);
// What the object's interface reports as its name and its value.
std::string accessible_name_of(const display_object& object);
std::string accessible_value_of(const display_object& object);
// The interface of item `index` of a list (made and registered on first use).
QAccessibleInterface* item_accessible_of(display_object& list, int index);
// The box of character `offset` of a laid-out document, in its coordinates.
QRectF character_box_in(const QTextDocument& document, int offset);
// The interface's report in the role_name() words; "none" and empty texts for nullptr.
accessible_report report_of(QAccessibleInterface* iface);

// The indexes of boxes in reading order: line by line from the top (a box
// whose middle lies within a line's height joins it), left to right in a line.
std::vector<std::size_t> reading_order(const std::vector<QRectF>& boxes);
// The objects, sorted for reading: line by line from the top (an object
// whose middle lies within a line's height joins it), left to right in a line.
std::vector<display_object*> in_reading_order(std::vector<display_object*> objects);

}  // namespace platform
