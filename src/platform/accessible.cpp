// What a screen reader learns of each object: the role it is exposed with,
// the name and value derived from what it shows (or given by the screen),
// the words of the roles, and the reading order.

#include "platform/accessible.h"

#include <algorithm>
#include <numeric>

#include "platform/drop_down_list.h"
#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/web_view_impl.h"
#include "platform/qt/stage_impl.h"

namespace platform {

// automatic shares the word of none because it stands for a role still to be derived; pass the
// result of effective_role() to get the word of a real role. A new role needs a case here, or it
// falls through to the last return.
const char* role_name(accessible_role role)
{
    switch (role) {
    case accessible_role::automatic:
    case accessible_role::none: return "none";
    case accessible_role::button: return "button";
    case accessible_role::editable_text: return "editable_text";
    case accessible_role::static_text: return "static_text";
    case accessible_role::graphic: return "graphic";
    case accessible_role::list: return "list";
    case accessible_role::list_item: return "list_item";
    case accessible_role::document: return "document";
    }
    return "none";
}

// automatic and none both give NoRole, so a caller resolves automatic with effective_role() first,
// as object_accessible::role() does.
QAccessible::Role qt_role(accessible_role role)
{
    switch (role) {
    case accessible_role::button: return QAccessible::Button;
    case accessible_role::editable_text: return QAccessible::EditableText;
    case accessible_role::static_text: return QAccessible::StaticText;
    case accessible_role::graphic: return QAccessible::Graphic;
    case accessible_role::list: return QAccessible::List;
    case accessible_role::list_item: return QAccessible::ListItem;
    case accessible_role::document: return QAccessible::Document;
    case accessible_role::automatic:
    case accessible_role::none: break;
    }
    return QAccessible::NoRole;
}

// The reverse of qt_role(), found by trying the exposed roles one after the other: ListItem gives
// "list_item", while Client, the role of the stage's view, matches none of them and gives "none".
// A role added to the enum must be added to this list as well.
const char* role_word(QAccessible::Role role)
{
    for (accessible_role r : {accessible_role::button, accessible_role::editable_text, accessible_role::static_text,
                              accessible_role::graphic, accessible_role::list, accessible_role::list_item,
                              accessible_role::document})
        if (qt_role(r) == role)
            return role_name(r);
    return "none";
}

// Without the blanks the catalogue's texts carry at their ends, and with
// line breaks as spaces: a name is read, not laid out.
std::string tidy(std::string text)
{
    // Done before the trimming, so that a line break at either end goes too: "\nArea\n" becomes "
    // Area " here and "Area" below.
    std::replace(text.begin(), text.end(), '\n', ' ');
    // Tells how many bytes the blank at the start takes: one for a space or tab, two for a
    // no-break space (C2 A0 in UTF-8), zero when there is none, which ends the loop below.
    const auto blank_at_start = [&] {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            return std::size_t{1};
        return text.compare(0, 2, "\xC2\xA0") == 0 ? std::size_t{2} : std::size_t{0};
    };
    // The size is tested before the comparison because size() - 2 would wrap round on a shorter
    // text and compare() would throw.
    const auto blank_at_end = [&] {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            return std::size_t{1};
        return text.size() >= 2 && text.compare(text.size() - 2, 2, "\xC2\xA0") == 0 ? std::size_t{2}
                                                                                     : std::size_t{0};
    };
    // One blank goes per pass, so mixed runs are removed as well: a space followed by a no-break
    // space takes two passes, one byte and then two. Blanks inside the text stay.
    for (std::size_t n = blank_at_start(); n; n = blank_at_start())
        text.erase(0, n);
    for (std::size_t n = blank_at_end(); n; n = blank_at_end())
        text.erase(text.size() - n);
    return text;
}

// A name given by the screen wins over a derived one. Without it, buttons and static texts are
// named from what they show; the other roles get an empty name, so a graphic or a list needs a
// given one.
std::string accessible_name_of(const display_object& object)
{
    const object_impl& o = object.impl();
    // Tested after tidy(), so a given name made of blanks counts as not given.
    if (std::string given = tidy(o.accessible_name); !given.empty())
        return given;
    switch (effective_role(object)) {
    case accessible_role::button:
        if (std::string label = tidy(o.readable_label()); !label.empty())
            return label;
        // A caption drawn on the button names it.
        for (const display_object* child : o.children)
            if (child->kind() == object_kind::text && child->visible())
                if (std::string caption = tidy(child->impl().plain_text()); !caption.empty())
                    return caption;
        return {};
    case accessible_role::static_text: return tidy(o.plain_text());
    default: return {};
    }
}

// A value field's text is returned untrimmed, the same characters as whole_text() of its
// interface, so offsets into one fit the other. Roles other than value field and list have no
// value.
std::string accessible_value_of(const display_object& object)
{
    const accessible_role role = effective_role(object);
    if (role == accessible_role::editable_text)
        return object.impl().plain_text();
    if (role == accessible_role::list)
        return tidy(object.impl().plain_text());  // its selected item's label
    return {};
}

// Returns indexes into boxes, line by line from the top and from left to right within a line. With
// tops 0, 10, 50, heights 40, 20, 20 and lefts 100, 0, 0, the first two form one line and the
// result is 1, 0, 2.
std::vector<std::size_t> reading_order(const std::vector<QRectF>& boxes)
{
    std::vector<std::size_t> by_top(boxes.size());
    std::iota(by_top.begin(), by_top.end(), std::size_t{0});
    // Sorted by top first, so that the box that opens each line is the highest one left. Equal
    // boxes keep their given order.
    std::stable_sort(by_top.begin(), by_top.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].top() < boxes[b].top() || (boxes[a].top() == boxes[b].top() && boxes[a].left() < boxes[b].left());
    });
    std::vector<std::size_t> out;
    out.reserve(boxes.size());
    for (std::size_t start = 0; start < by_top.size();) {
        // The highest box sets the line: a box belongs to it while its middle lies above that
        // box's bottom. With a first box from 0 to 40, one from 10 to 50 (middle 30) joins, and
        // one from 30 to 70 (middle 50) starts the next line.
        const QRectF& first = boxes[by_top[start]];
        std::size_t end = start + 1;
        while (end < by_top.size() && boxes[by_top[end]].center().y() < first.bottom())
            ++end;
        std::stable_sort(by_top.begin() + static_cast<std::ptrdiff_t>(start),
                         by_top.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](std::size_t a, std::size_t b) { return boxes[a].left() < boxes[b].left(); });
        out.insert(out.end(), by_top.begin() + static_cast<std::ptrdiff_t>(start),
                   by_top.begin() + static_cast<std::ptrdiff_t>(end));
        // end is at least start + 1, so the loop moves on even when the boxes have no height.
        start = end;
    }
    return out;
}

// boxes[i] is the box of objects[i], which lets the indexes from reading_order() pick the objects.
// The pointers must not be null.
std::vector<display_object*> in_reading_order(std::vector<display_object*> objects)
{
    std::vector<QRectF> boxes;
    boxes.reserve(objects.size());
    for (const display_object* o : objects)
        boxes.push_back(o->impl().scene_box());
    std::vector<display_object*> ordered;
    ordered.reserve(objects.size());
    for (std::size_t i : reading_order(boxes))
        ordered.push_back(objects[i]);
    return ordered;
}

// The roles that object_accessible makes focusable and offers actions for. List items are left
// out, as item_accessible settles both for itself.
bool is_control(accessible_role role)
{
    return role == accessible_role::button || role == accessible_role::editable_text || role == accessible_role::list;
}

// A role given by the screen wins, none included, which hides the object. Otherwise the kind
// decides, at each call anew, so a changed role or parent counts at once. For a text just the
// direct parent is looked at.
accessible_role effective_role(const display_object& object)
{
    const object_impl& o = object.impl();
    if (o.role != accessible_role::automatic)
        return o.role;
    switch (o.kind) {
    case object_kind::button: return accessible_role::button;
    case object_kind::list: return accessible_role::list;
    case object_kind::web_view: return accessible_role::document;
    case object_kind::text:
        // A caption on a button is the button's name, not a text of its own.
        return o.parent && o.parent->kind() == object_kind::button ? accessible_role::none
                                                                   : accessible_role::static_text;
    case object_kind::shape: return accessible_role::none;
    }
    return accessible_role::none;
}

// A null interface, which accessible_of() returns for an object that is not exposed, gives the
// default report: "none" and empty texts.
accessible_report report_of(QAccessibleInterface* iface)
{
    accessible_report r;
    if (!iface)
        return r;
    r.role = role_word(iface->role());
    r.name = iface->text(QAccessible::Name).toStdString();
    // What a reader reads: the text interface where there is one.
    if (QAccessibleTextInterface* text = iface->textInterface())
        r.value = text->text(0, text->characterCount()).toStdString();
    else
        r.value = iface->text(QAccessible::Value).toStdString();
    return r;
}

// ---- display_object and web_view ----

void display_object::set_accessible_role(accessible_role role) { impl_->role = role; }
// The role as it was set, which may still be automatic; effective_role() resolves it.
accessible_role display_object::accessible_role_given() const { return impl_->role; }
void display_object::set_accessible_name(const std::string& name) { impl_->accessible_name = name; }
const std::string& display_object::accessible_name_given() const { return impl_->accessible_name; }
void display_object::set_selected(bool selected)
{
    // Setting the same state again sends no event to the reader.
    if (selected == impl_->selected)
        return;
    // Stored before the announcement, because a reader that reacts to the event asks for the
    // state, which reads this flag.
    impl_->selected = selected;
    announce_selection(*this);
}

bool display_object::selected() const { return impl_->selected; }

void display_object::set_caption(const display_object* caption)
{
    // The caption is not owned. Its life token is kept beside the pointer so that a caption
    // destroyed later is noticed; passing null clears both.
    impl_->caption = caption;
    impl_->caption_alive = caption ? std::weak_ptr<int>(caption->impl().alive) : std::weak_ptr<int>();
}

const display_object* display_object::caption() const
{
    // The token is asked first, as the stored pointer may outlive the object it points to.
    return impl_->caption_alive.expired() ? nullptr : impl_->caption;
}
accessible_report display_object::accessible() const { return report_of(accessible_of(*this)); }

accessible_report drop_down_list::item_accessible(int index) const
{
    // Checked here because item_accessible_of() does not compare the index with the item count.
    if (index < 0 || index >= impl().item_count() || effective_role(*this) == accessible_role::none)
        return {};
    return report_of(item_accessible_of(const_cast<drop_down_list&>(*this), index));  // a press acts on it
}

void web_view::set_accessible_name(const std::string& name) { impl_->accessible_name = name; }
const std::string& web_view::accessible_name() const { return impl_->accessible_name; }
accessible_report web_view::accessible() const { return report_of(accessible_of(*this)); }

}  // namespace platform
