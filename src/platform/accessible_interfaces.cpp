// The Qt accessibility interfaces: the stage's view, whose children are the
// objects a screen reader should know in reading order, each object with its
// states and a press action that taps it as a user would, a list's items,
// and the results panel's document.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/qt/web_view_impl.h"

namespace platform {

namespace {

// The scene box goes to view pixels first, where its bounding rectangle gives an upright
// whole-pixel box, and then to the screen. Just the corner is mapped in the second step, since
// that step is a shift and keeps the size.
QRect global_rect(const stage::impl& s, const QRectF& scene_rect)
{
    const QRect in_view = s.view->mapFromScene(scene_rect).boundingRect();
    return QRect(s.viewport()->mapToGlobal(in_view.topLeft()), in_view.size());
}

// Wholly under a web view, which floats above every object: out of sight.
bool under_web_view(const stage::impl& s, const display_object& object)
{
    // Cut to the stage first, so that a part sticking out does not count as visible: a box from
    // -10 to 100 is covered by a web view that begins at 0.
    const QRectF box = object.impl().scene_box().intersected(QRectF(0, 0, s.width, s.height));
    // One web view has to cover the box alone; two that each hide half of it do not add up. A box
    // that is empty after the cut, being off the stage, is not reported as covered.
    for (const web_view* w : s.web_views) {
        const platform::rect r = w->viewport();
        if (!box.isEmpty() && QRectF(r.x, r.y, r.width, r.height).contains(box))
            return true;
    }
    return false;
}

// A plain text as a reader reads it: the whole of it, character by
// character, word by word or line by line, with no selection and the caret
// where typing goes (the end while the text takes typing).
class plain_text_interface : public QAccessibleTextInterface {
public:
    // A subclass supplies the text, the box of a character and the character at a point; the Qt
    // calls below are answered from these. characterRect() checks the offset, so box_of() gets one
    // from 0 to characterCount() - 1 through it.
    virtual QString whole_text() const = 0;
    virtual bool typing_into() const { return false; }
    virtual QRect box_of(int offset) const = 0;  // global pixels
    virtual int offset_at(const QPoint& global) const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The caret is worked out from the typing state and not stored, so it follows the text as it
    // grows, and a request to move it does nothing.
    int cursorPosition() const override { return typing_into() ? characterCount() : 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = whole_text();
        const int size = static_cast<int>(all.size());
        // A negative or too large end means the end of the text.
        if (end < 0 || end > size)
            end = size;
        // Clamped after end is settled, so the range cannot run backwards. For "12345", (1, -1)
        // gives "2345", (-3, 2) gives "12" and (4, 2) gives an empty text.
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(whole_text().size()); }
    QRect characterRect(int offset) const override
    {
        return offset >= 0 && offset < characterCount() ? box_of(offset) : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override { return offset_at(point); }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so a reader that steps from run to run gets
    // past it in one step.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

}  // namespace

// Finds the block and then the line that hold the character, and takes its box from the caret
// places on both sides. An empty rectangle means there is no box to give: the offset is in no
// block, or the block has no laid out line.
QRectF character_box_in(const QTextDocument& document, int offset)
{
    const QTextBlock block = document.findBlock(offset);
    if (!block.isValid() || !document.documentLayout())
        return {};
    document.documentLayout()->blockBoundingRect(block);  // lays the block out, if it was not yet
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return {};
    // The layout counts from the start of its block, the document from its own start: offset 12 in
    // a block that starts at 10 is position 2 here.
    const int in_block = offset - block.position();
    const QTextLine line = layout->lineForTextPosition(in_block);
    if (!line.isValid())
        return {};
    // In right-to-left text the caret after the character lies to the left of the one before it,
    // hence the smaller x and the absolute width below: carets at 30 and 22 give a box from 22
    // that is 8 wide.
    const double left = line.cursorToX(in_block);
    const double right = line.cursorToX(in_block + 1);
    return QRectF(layout->position().x() + std::min(left, right), layout->position().y() + line.y(),
                  std::abs(right - left), line.height());
}

namespace {

// One object of the stage.
class object_accessible : public QAccessibleInterface, public QAccessibleActionInterface, public plain_text_interface {
public:
    // Keeps a reference to the object and a weak hold on its life token. Qt can still ask the
    // interface after the object has gone, so the methods that need the object test the token
    // first.
    explicit object_accessible(display_object& object) : object_(object), alive_(object.impl().alive) {}

    bool isValid() const override { return !alive_.expired(); }
    // A display object is exposed without a QObject behind it, so its interface is registered by
    // hand in accessible_of() and does not come from the factory.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const stage::impl* s = on();
        return s ? s->view->window()->windowHandle() : nullptr;
    }
    // The parent is the stage's view, even for an object nested in another one: the tree a reader
    // sees is flat and has to agree with the children that view_accessible lists.
    QAccessibleInterface* parent() const override
    {
        const stage::impl* s = on();
        return s ? QAccessible::queryAccessibleInterface(s->view) : nullptr;
    }
    // A list's items.
    QAccessibleInterface* child(int index) const override
    {
        // The range is checked here, as item_accessible_of() would make an interface for an index
        // beyond the items.
        return index >= 0 && index < childCount() ? item_accessible_of(object_, index) : nullptr;
    }
    int childCount() const override { return isValid() ? object_.impl().item_count() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because item_accessible_of() returns the registered interface
        // of an index and not a new one at each call.
        for (int i = 0; i < childCount(); ++i)
            if (item_accessible_of(object_, i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // Tested before the object is touched; a gone object has empty texts.
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(accessible_name_of(object_));
        if (t == QAccessible::Value)
            return QString::fromStdString(accessible_value_of(object_));
        // A list's choice, which a reader says after the list's name.
        if (t == QAccessible::Description && effective_role(object_) == accessible_role::list)
            return QString::fromStdString(accessible_value_of(object_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const stage::impl* s = on();
        return s ? global_rect(*s, object_.impl().scene_box()) : QRect();
    }

    // A value field is labelled by its caption; the caption labels it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // match is a set of flags, so one call may ask for both directions, and both are then
        // collected. Off the stage the list stays empty.
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const stage::impl* s = on();
        if (!s)
            return found;
        const object_impl& o = object_.impl();
        // The life token is tested before the caption is used, as the pointer may be stale. A
        // caption on another stage, or one that is not exposed, gives no relation.
        if ((match & QAccessible::Label) && o.caption && !o.caption_alive.expired() &&
            o.caption->impl().shown_on() == s)
            if (QAccessibleInterface* caption = accessible_of(*o.caption))
                found.append({caption, QAccessible::Label});
        // The link is stored on the field's side, so for a caption the objects of the stage are
        // searched for those that name it; several fields may share one caption.
        if (match & QAccessible::Labelled)
            for (display_object* other : s->all_objects())
                if (other->impl().caption == &object_ && !other->impl().caption_alive.expired())
                    if (QAccessibleInterface* named = accessible_of(*other))
                        found.append({named, QAccessible::Labelled});
        return found;
    }

    QAccessible::Role role() const override
    {
        return isValid() ? qt_role(effective_role(object_)) : QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        // Null when the object is not on a stage. The tests of st.invisible begin with it, so that
        // under_web_view() gets a real stage.
        stage::impl* s = on();
        const accessible_role r = effective_role(object_);
        st.invisible = !s || !shown(object_) || under_web_view(*s, object_);
        // Set along with invisible, so an object covered by a web view is reported as off screen
        // too. elements_of() uses the invisible flag to list such objects last.
        st.offscreen = st.invisible;
        // The same test guards the focus action in doAction(), so the state a reader hears agrees
        // with what that action does.
        st.disabled = !takes_taps(object_);
        st.focusable = is_control(r);
        st.focused = s && s->focused() == &object_;
        st.selected = object_.impl().selected;
        st.selectable = r == accessible_role::editable_text;
        // A value field that takes no input is read-only like a static text. It then cannot be
        // editable either, and its caret is reported at 0.
        st.readOnly = r == accessible_role::static_text ||
                      (r == accessible_role::editable_text && !object_.impl().takes_input());
        // Typed into now: the selected field of the keypad.
        st.editable = r == accessible_role::editable_text && !st.readOnly && object_.impl().editing;
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A gone object offers no interfaces, so a reader cannot reach its actions or text this
        // way.
        if (!isValid())
            return nullptr;
        const accessible_role r = effective_role(object_);
        // The result is a void pointer, so the cast to the exact base class matters: the bases lie
        // at different addresses within the object, and plain this would point to the wrong one.
        if (type == QAccessible::ActionInterface && is_control(r))
            return static_cast<QAccessibleActionInterface*>(this);
        // Just value fields have a text to step through. For the other roles a reader falls back
        // on the Value text, as report_of() does.
        if (type == QAccessible::TextInterface && r == accessible_role::editable_text)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // plain_text_interface: a value field's text.
    QString whole_text() const override
    {
        // Offsets count the UTF-16 units of this QString and not the bytes of the UTF-8 text it is
        // made from.
        return isValid() ? QString::fromStdString(object_.impl().plain_text()) : QString();
    }
    // Rests on the editable state, so the caret moves to the end of the text when the field is
    // opened for typing and back to 0 when it is left.
    bool typing_into() const override { return isValid() && state().editable; }
    QRect box_of(int offset) const override
    {
        const stage::impl* s = on();
        if (!s)
            return {};
        // The box comes in the object's own coordinates and goes through the scene to the screen.
        // An empty one is returned as an empty rectangle and not mapped, which would give it a
        // place on the screen.
        const QRectF box = object_.impl().character_box(offset);
        return box.isEmpty() ? QRect() : global_rect(*s, object_.impl().item().mapRectToScene(box));
    }
    int offset_at(const QPoint& global) const override
    {
        const stage::impl* s = on();
        if (!s)
            return -1;
        // The way of box_of() backwards: screen, viewport, scene, and then the object's own
        // coordinates. Leaving out a step would shift the answer as soon as the view is scaled or
        // the object is placed away from the origin.
        const QPointF at = s->view->mapToScene(s->viewport()->mapFromGlobal(global));
        return object_.impl().character_at(object_.impl().item().mapFromScene(at));
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override
    {
        // Offered to readers through interface_cast(), which hands out the action interface for
        // controls alone.
        return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& action) override
    {
        stage::impl* s = on();
        if (!s || !isValid())
            return;
        // The press leaves it to the tap to find out whether the object can be reached; the focus
        // action involves no tap, so it tests for itself that the object is shown and takes taps.
        if (action == QAccessibleActionInterface::pressAction())
            s->aimed_tap(object_);  // as a user's tap: hidden, disabled or covered, nothing happens
        else if (action == QAccessibleActionInterface::setFocusAction() && shown(object_) && takes_taps(object_))
            s->focus_on(&object_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The way to the stage for the methods above. The token is tested before the object is read,
    // and the stage is asked for at each call, so an object that moves or leaves is followed.
    stage::impl* on() const { return isValid() ? object_.impl().shown_on() : nullptr; }

    display_object& object_;
    std::weak_ptr<int> alive_;
};

// One item of a drop-down list: pressed, it is chosen as a finger chooses
// it, by a tap that opens the list and a tap on its row.
class item_accessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The index is fixed for the life of the interface, while the label and the states are read
    // from the list at each call. New labels therefore need no new interfaces.
    item_accessible(display_object& list, int index) : list_(list), alive_(list.impl().alive), index_(index) {}

    // The token comes first because the count is read from the list. An item beyond the end of a
    // shortened list is not valid, and becomes valid again if the list grows back.
    bool isValid() const override { return !alive_.expired() && index_ < list_.impl().item_count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const stage::impl* s = on();
        return s ? s->view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return isValid() ? accessible_of(list_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // The item's label is its name. An item has no value or description; the choice is told by
        // the list itself.
        return t == QAccessible::Name && isValid() ? QString::fromStdString(tidy(list_.impl().item_label(index_)))
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The box of the list stands in for that of the row; doAction() gets the place to press
        // from item_point() instead.
        const stage::impl* s = on();
        return s ? global_rect(*s, list_.impl().scene_box()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        const stage::impl* s = on();
        // The rows show only while the list is open, and only those scrolled into view.
        st.invisible = !s || !shown(list_) || !list_.impl().item_shown(index_);
        // An item is chosen by taps on its list, so it is disabled whenever the list takes none.
        st.disabled = !takes_taps(list_);
        st.selectable = true;
        // The chosen item, which may differ from the one the arrows point at while the list is
        // open; that one shows in the focused state below.
        st.selected = list_.impl().selected_item() == index_;
        // Open, the row the arrows point at has the focus while its list has it.
        st.focusable = list_.impl().items_open();
        // Three things must hold: the list is open, it has the stage's focus and it points at this
        // row. So no two items of a list are focused at once.
        st.focused = st.focusable && s && const_cast<stage::impl*>(s)->focused() == &list_ &&
                     list_.impl().pointed_item() == index_;
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Given without a validity test; doAction() makes that test when the action is used.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& action) override
    {
        stage::impl* s = on();
        // Another action, a gone list or item, or a list off the stage does nothing.
        if (action != QAccessibleActionInterface::pressAction() || !s || !isValid())
            return;
        // A closed list is opened by a tap of its own first; with the list already open that tap
        // is left out and the row is pressed directly.
        if (!list_.impl().items_open())
            s->aimed_tap(list_);
        // The tap can run code that removes the list, so the token is tested again before the list
        // is asked whether it is open.
        if (alive_.expired() || !list_.impl().items_open())
            return;  // hidden, disabled or covered: the tap did not open it
        // The point is asked for once the list is open, since that is when its rows have places.
        // Without a point nothing is pressed and the choice stays as it was.
        if (const std::optional<QPointF> at = list_.impl().item_point(index_))
            s->press_release(*at);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    stage::impl* on() const { return isValid() ? list_.impl().shown_on() : nullptr; }

    display_object& list_;
    std::weak_ptr<int> alive_;
    int index_;
};

// The results panel's web view.
class document_accessible : public QAccessibleInterface, public plain_text_interface {
public:
    // Holds a plain reference and, unlike the objects, no life token, so the interface has to be
    // dropped with forget_accessible() before the web view is destroyed.
    explicit document_accessible(const web_view& view) : view_(view) {}

    bool isValid() const override { return true; }  // dropped with the web view
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        // A web view that is not on a stage has no window, parent or rectangle.
        return view_.self().on ? view_.self().on->self().view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return view_.self().on ? QAccessible::queryAccessibleInterface(view_.self().on->self().view) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // The name is the one the screen gave, tidied; none is derived from the document. The
        // value is left untrimmed so that it has the same characters as whole_text().
        if (t == QAccessible::Name)
            return QString::fromStdString(tidy(view_.self().accessible_name));
        if (t == QAccessible::Value)
            return QString::fromStdString(view_.text());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!view_.self().on)
            return {};
        // The viewport is in stage coordinates, like the scene boxes of the objects, so
        // global_rect() serves for both.
        const platform::rect r = view_.viewport();
        return global_rect(view_.self().on->self(), QRectF(r.x, r.y, r.width, r.height));
    }
    QAccessible::Role role() const override { return QAccessible::Document; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        // Like a hidden object, a web view that is off the screen stays in the list of children,
        // but elements_of() moves it behind what shows.
        st.invisible = !view_.on_screen();
        st.offscreen = st.invisible;
        st.readOnly = true;
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // plain_text_interface: the document's text, line by line as it reads.
    QString whole_text() const override { return QString::fromStdString(view_.text()); }
    QRect box_of(int offset) const override
    {
        if (!view_.self().browser)
            return {};  // no document loaded yet
        const closed_browser& b = view_.self().read();
        // The browser's own caret boxes: from before the character to after it, scrolled as shown.
        QTextCursor at(b.document());
        at.setPosition(offset);
        const QRect before = b.cursorRect(at);
        at.setPosition(offset + 1);
        const QRect after = b.cursorRect(at);
        // When the next caret stands on another line, its x says nothing about this character, so
        // the width is taken as half the line height: a caret at 100 with a height of 20 gives a
        // right edge of 110.
        const int right = after.top() == before.top() ? after.left() : before.left() + before.height() / 2;
        // At least one pixel wide, so that the box does not turn out empty when both carets share
        // one x, or negative when the second lies to the left.
        const QRect box(before.left(), before.top(), std::max(1, right - before.left()), before.height());
        // The caret boxes are in the coordinates of the browser's own viewport, so they are mapped
        // to the screen from there and not through the stage.
        return QRect(b.viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    int offset_at(const QPoint& global) const override
    {
        if (!view_.self().browser)
            return -1;  // no document loaded yet
        // Gives the caret position nearest to the point, so a point beside the text still finds a
        // place in it.
        const closed_browser& b = view_.self().read();
        return b.cursorForPosition(b.viewport()->mapFromGlobal(global)).position();
    }

private:
    const web_view& view_;
};

// What the view's interface lists: an object or a web view, with its box on the stage.
struct element {
    // Not owned: Qt holds the registered interfaces until forget_accessible() drops them.
    QAccessibleInterface* iface;
    QRectF box;
};

// Builds the children of the view anew at each call, in reading order. childCount(), child() and
// indexOfChild() all go through it, so they agree as long as the stage does not change between the
// calls.
std::vector<element> elements_of(const stage::impl& s)
{
    std::vector<element> found;
    // Objects with the role none have no interface and drop out here. For the others, the first
    // listing also registers the interface.
    for (display_object* o : s.all_objects())
        if (QAccessibleInterface* iface = accessible_of(*o))
            found.push_back({iface, o->impl().scene_box()});
    for (web_view* w : s.web_views) {
        const platform::rect r = w->viewport();
        found.push_back({accessible_of(*w), QRectF(r.x, r.y, r.width, r.height)});
    }
    // What shows is read first, in lines of its own: the tall figure hidden
    // behind the keypad must not pull the keypad's rows into one line.
    std::stable_partition(found.begin(), found.end(), [](const element& e) { return !e.iface->state().invisible; });
    // The partition has put what shows in front, so the first invisible element is the border
    // between the two groups. With nothing hidden this is the end, and the second group is empty.
    const auto hidden = std::find_if(found.begin(), found.end(),
                                     [](const element& e) { return e.iface->state().invisible; });
    std::vector<element> ordered;
    ordered.reserve(found.size());
    // Each group is ordered on its own, and reading_order() counts from 0 within it, hence the
    // offset from the group's start: with three shown elements in front, index 1 of the hidden
    // group is found[4].
    for (const auto& [from, to] : {std::pair{found.begin(), hidden}, std::pair{hidden, found.end()}}) {
        std::vector<QRectF> boxes;
        for (auto it = from; it != to; ++it)
            boxes.push_back(it->box);
        for (std::size_t i : reading_order(boxes))
            ordered.push_back(*(from + static_cast<std::ptrdiff_t>(i)));
    }
    return ordered;
}

// The stage's view: the window's content, whose children are the elements.
class view_accessible : public QAccessibleWidget {
public:
    // The view is a real widget, so Qt's widget interface answers what is not overridden here,
    // such as its rectangle and window.
    explicit view_accessible(surface_view* view) : QAccessibleWidget(view, QAccessible::Client), view_(view) {}

    int childCount() const override { return static_cast<int>(elements_of(view_->owner()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<element> all = elements_of(view_->owner());
        // An index out of range gives null. The objects may change between two questions of a
        // reader, so an index that was good a moment ago can be too large now.
        return index >= 0 && static_cast<std::size_t>(index) < all.size() ? all[static_cast<std::size_t>(index)].iface
                                                                          : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The items of a list are not found here and give -1: their parent is the list and not the
        // view.
        const std::vector<element> all = elements_of(view_->owner());
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].iface == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        stage::impl& s = view_->owner();
        // The point comes in screen pixels; web views and objects alike are compared in stage
        // coordinates.
        const QPoint in_viewport = s.viewport()->mapFromGlobal(QPoint(x, y));
        const QPointF at = s.view->mapToScene(in_viewport);
        // Web views are tried before the objects because they float above them. Going backwards,
        // the one listed last wins where two overlap.
        for (auto it = s.web_views.rbegin(); it != s.web_views.rend(); ++it) {
            const platform::rect r = (*it)->viewport();
            if (QRectF(r.x, r.y, r.width, r.height).contains(at))
                return accessible_of(**it);
        }
        // Also searched from the last to the first. An object that is hidden or not exposed is
        // passed over and the search goes on, so a point on a button's caption, which has the role
        // none, can still find the button.
        const std::vector<display_object*> all = s.all_objects();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (shown(**it) && (*it)->impl().scene_box().contains(at))
                if (QAccessibleInterface* iface = accessible_of(**it))
                    return iface;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Null when nothing has the focus, and also when the focused object is not exposed.
        display_object* focused = view_->owner().focused();
        return focused ? accessible_of(*focused) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // The window's title names the stage; the other texts are left to Qt.
        if (t == QAccessible::Name)
            return view_->windowTitle();
        return QAccessibleWidget::text(t);
    }

private:
    surface_view* view_;
};

// Qt asks this for any QObject that needs an interface. Null for other objects lets Qt go on to
// its other factories, so ordinary widgets keep their own interfaces. Qt takes over the interface
// made here.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<surface_view*>(object))
        return new view_accessible(view);
    return nullptr;
}

}  // namespace

void install_accessible_factory()
{
    // The static is initialized once, so calls after the first do nothing. Both accessible_of()
    // functions can therefore call this before each registration.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// The caller makes sure that the index is from 0 to item_count() - 1; a negative one would skip
// the loop and read outside the vector.
QAccessibleInterface* item_accessible_of(display_object& list, int index)
{
    std::vector<unsigned>& ids = list.impl().item_accessible_ids;
    // An id's place in the vector is its item's index, so gaps are filled in order: with two ids
    // and index 4 asked for, items 2, 3 and 4 are registered. Later calls return the same
    // interfaces.
    while (static_cast<int>(ids.size()) <= index)
        ids.push_back(QAccessible::registerAccessibleInterface(
            new item_accessible(list, static_cast<int>(ids.size()))));
    return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
}

QAccessibleInterface* accessible_of(const display_object& object)
{
    // Tested at each call and before the id, so an object whose role changes to none is no longer
    // handed out. Its id is kept and used again if the role comes back.
    if (effective_role(object) == accessible_role::none)
        return nullptr;
    object_impl& o = object.impl();
    // An id of 0 means not registered yet. The interface is made on the first question and kept,
    // so a reader gets the same one each time; the events also take a non-zero id as a sign that
    // the object was asked for before.
    if (!o.accessible_id) {
        install_accessible_factory();
        o.accessible_id = QAccessible::registerAccessibleInterface(
            new object_accessible(const_cast<display_object&>(object)));  // the press acts on it
    }
    return QAccessible::accessibleInterface(o.accessible_id);
}

// Works like the one for objects, but without a role test: a web view is exposed as a document in
// any case, so the result does not depend on a role.
QAccessibleInterface* accessible_of(const web_view& view)
{
    web_view::impl& w = view.self();
    if (!w.accessible_id) {
        install_accessible_factory();
        w.accessible_id = QAccessible::registerAccessibleInterface(new document_accessible(view));
    }
    return QAccessible::accessibleInterface(w.accessible_id);
}

void forget_accessible(unsigned& id)
{
    // Deletes the interface along with its registration, so a pointer obtained earlier must not be
    // used after this.
    if (id)
        QAccessible::deleteAccessibleInterface(id);
    // Cleared through the reference, so that a second call does nothing and a later
    // accessible_of() registers a new interface instead of looking up a dead id.
    id = 0;
}

}  // namespace platform
