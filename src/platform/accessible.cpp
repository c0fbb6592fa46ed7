// The stage for screen readers: an accessibility interface for the view whose
// children are the objects a user sees or uses, each with the role, name,
// value and states it shows and a press action that taps it as a user would.

#include "platform/accessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QWindow>

#include <algorithm>
#include <numeric>

#include "platform/drop_down_list.h"
#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/qt/web_view_impl.h"

namespace platform {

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

namespace {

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

const char* word_of(QAccessible::Role role)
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
    std::replace(text.begin(), text.end(), '\n', ' ');
    const auto blank_at_start = [&] {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            return std::size_t{1};
        return text.compare(0, 2, "\xC2\xA0") == 0 ? std::size_t{2} : std::size_t{0};
    };
    const auto blank_at_end = [&] {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            return std::size_t{1};
        return text.size() >= 2 && text.compare(text.size() - 2, 2, "\xC2\xA0") == 0 ? std::size_t{2}
                                                                                          : std::size_t{0};
    };
    for (std::size_t n = blank_at_start(); n; n = blank_at_start())
        text.erase(0, n);
    for (std::size_t n = blank_at_end(); n; n = blank_at_end())
        text.erase(text.size() - n);
    return text;
}

std::string name_of(const display_object& object)
{
    const object_impl& o = object.impl();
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

std::string value_of(const display_object& object)
{
    const accessible_role role = effective_role(object);
    if (role == accessible_role::editable_text)
        return object.impl().plain_text();
    if (role == accessible_role::list)
        return tidy(object.impl().plain_text());   // its selected item's label
    return {};
}

QRect global_rect(const stage::impl& s, const QRectF& scene_rect)
{
    const QRect in_view = s.view->mapFromScene(scene_rect).boundingRect();
    return QRect(s.viewport()->mapToGlobal(in_view.topLeft()), in_view.size());
}

// Wholly under a web view, which floats above every object: out of sight.
bool under_web_view(const stage::impl& s, const display_object& object)
{
    const QRectF box = object.impl().scene_box().intersected(QRectF(0, 0, s.width, s.height));
    for (const web_view* w : s.web_views) {
        const platform::rect r = w->viewport();
        if (!box.isEmpty() && QRectF(r.x, r.y, r.width, r.height).contains(box))
            return true;
    }
    return false;
}

QAccessibleInterface* item_accessible_of(display_object& list, int index);

// One object of the stage.
class object_accessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit object_accessible(display_object& object) : object_(object), alive_(object.impl().alive) {}

    bool isValid() const override { return !alive_.expired(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const stage::impl* s = on();
        return s ? s->view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        const stage::impl* s = on();
        return s ? QAccessible::queryAccessibleInterface(s->view) : nullptr;
    }
    // A list's items.
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? item_accessible_of(object_, index) : nullptr;
    }
    int childCount() const override { return isValid() ? object_.impl().item_count() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (item_accessible_of(object_, i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(name_of(object_));
        if (t == QAccessible::Value)
            return QString::fromStdString(value_of(object_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const stage::impl* s = on();
        return s ? global_rect(*s, object_.impl().scene_box()) : QRect();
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
        stage::impl* s = on();
        const accessible_role r = effective_role(object_);
        st.invisible = !s || !shown(object_) || under_web_view(*s, object_);
        st.offscreen = st.invisible;
        st.disabled = !takes_taps(object_);
        st.focusable = is_control(r);
        st.focused = s && s->focused() == &object_;
        st.selected = object_.impl().selected;
        st.selectable = r == accessible_role::editable_text;
        st.readOnly = r == accessible_role::static_text;
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && isValid() && is_control(effective_role(object_)))
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& action) override
    {
        stage::impl* s = on();
        if (!s || !isValid())
            return;
        if (action == QAccessibleActionInterface::pressAction())
            s->aimed_tap(object_);   // as a user's tap: hidden, disabled or covered, nothing happens
        else if (action == QAccessibleActionInterface::setFocusAction() && shown(object_) && takes_taps(object_))
            s->focus_on(&object_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    stage::impl* on() const { return isValid() ? object_.impl().shown_on() : nullptr; }

    display_object& object_;
    std::weak_ptr<int> alive_;
};

// One item of a drop-down list: pressed, it is chosen as a finger chooses
// it, by a tap that opens the list and a tap on its row.
class item_accessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    item_accessible(display_object& list, int index) : list_(list), alive_(list.impl().alive), index_(index) {}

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
        return t == QAccessible::Name && isValid() ? QString::fromStdString(tidy(list_.impl().item_label(index_)))
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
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
        st.disabled = !takes_taps(list_);
        st.selectable = true;
        st.selected = list_.impl().selected_item() == index_;
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& action) override
    {
        stage::impl* s = on();
        if (action != QAccessibleActionInterface::pressAction() || !s || !isValid())
            return;
        if (!list_.impl().items_open())
            s->aimed_tap(list_);
        if (alive_.expired() || !list_.impl().items_open())
            return;   // hidden, disabled or covered: the tap did not open it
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

QAccessibleInterface* item_accessible_of(display_object& list, int index)
{
    std::vector<unsigned>& ids = list.impl().item_accessible_ids;
    while (static_cast<int>(ids.size()) <= index)
        ids.push_back(QAccessible::registerAccessibleInterface(
            new item_accessible(list, static_cast<int>(ids.size()))));
    return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
}

// The results panel's web view.
class document_accessible : public QAccessibleInterface {
public:
    explicit document_accessible(const web_view& view) : view_(view) {}

    bool isValid() const override { return true; }   // dropped with the web view
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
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
        const platform::rect r = view_.viewport();
        return global_rect(view_.self().on->self(), QRectF(r.x, r.y, r.width, r.height));
    }
    QAccessible::Role role() const override { return QAccessible::Document; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.invisible = !view_.on_screen();
        st.offscreen = st.invisible;
        st.readOnly = true;
        return st;
    }

private:
    const web_view& view_;
};

// What the view's interface lists: an object or a web view, with its box on the stage.
struct element {
    QAccessibleInterface* iface;
    QRectF box;
};

// Line by line from the top, left to right in a line.
std::vector<std::size_t> reading_order(const std::vector<QRectF>& boxes)
{
    std::vector<std::size_t> by_top(boxes.size());
    std::iota(by_top.begin(), by_top.end(), std::size_t{0});
    std::stable_sort(by_top.begin(), by_top.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].top() < boxes[b].top() || (boxes[a].top() == boxes[b].top() && boxes[a].left() < boxes[b].left());
    });
    std::vector<std::size_t> out;
    out.reserve(boxes.size());
    for (std::size_t start = 0; start < by_top.size();) {
        const QRectF& first = boxes[by_top[start]];
        std::size_t end = start + 1;
        while (end < by_top.size() && boxes[by_top[end]].center().y() < first.bottom())
            ++end;
        std::stable_sort(by_top.begin() + static_cast<std::ptrdiff_t>(start),
                         by_top.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](std::size_t a, std::size_t b) { return boxes[a].left() < boxes[b].left(); });
        out.insert(out.end(), by_top.begin() + static_cast<std::ptrdiff_t>(start),
                   by_top.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return out;
}

std::vector<element> elements_of(const stage::impl& s)
{
    std::vector<element> found;
    for (display_object* o : s.all_objects())
        if (QAccessibleInterface* iface = accessible_of(*o))
            found.push_back({iface, o->impl().scene_box()});
    for (web_view* w : s.web_views) {
        const platform::rect r = w->viewport();
        found.push_back({accessible_of(*w), QRectF(r.x, r.y, r.width, r.height)});
    }
    std::vector<QRectF> boxes;
    boxes.reserve(found.size());
    for (const element& e : found)
        boxes.push_back(e.box);
    std::vector<element> ordered;
    ordered.reserve(found.size());
    for (std::size_t i : reading_order(boxes))
        ordered.push_back(found[i]);
    return ordered;
}

// The stage's view: the window's content, whose children are the elements.
class view_accessible : public QAccessibleWidget {
public:
    explicit view_accessible(surface_view* view) : QAccessibleWidget(view, QAccessible::Client), view_(view) {}

    int childCount() const override { return static_cast<int>(elements_of(view_->owner()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<element> all = elements_of(view_->owner());
        return index >= 0 && static_cast<std::size_t>(index) < all.size() ? all[static_cast<std::size_t>(index)].iface
                                                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<element> all = elements_of(view_->owner());
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].iface == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        stage::impl& s = view_->owner();
        const QPoint in_viewport = s.viewport()->mapFromGlobal(QPoint(x, y));
        const QPointF at = s.view->mapToScene(in_viewport);
        for (auto it = s.web_views.rbegin(); it != s.web_views.rend(); ++it) {
            const platform::rect r = (*it)->viewport();
            if (QRectF(r.x, r.y, r.width, r.height).contains(at))
                return accessible_of(**it);
        }
        const std::vector<display_object*> all = s.all_objects();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (shown(**it) && (*it)->impl().scene_box().contains(at))
                if (QAccessibleInterface* iface = accessible_of(**it))
                    return iface;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        display_object* focused = view_->owner().focused();
        return focused ? accessible_of(*focused) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return view_->windowTitle();
        return QAccessibleWidget::text(t);
    }

private:
    surface_view* view_;
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<surface_view*>(object))
        return new view_accessible(view);
    return nullptr;
}

accessible_report report_of(QAccessibleInterface* iface)
{
    accessible_report r;
    if (!iface)
        return r;
    r.role = word_of(iface->role());
    r.name = iface->text(QAccessible::Name).toStdString();
    r.value = iface->text(QAccessible::Value).toStdString();
    return r;
}

}  // namespace

void install_accessible_factory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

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

bool is_control(accessible_role role)
{
    return role == accessible_role::button || role == accessible_role::editable_text || role == accessible_role::list;
}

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

QAccessibleInterface* accessible_of(const display_object& object)
{
    if (effective_role(object) == accessible_role::none)
        return nullptr;
    object_impl& o = object.impl();
    if (!o.accessible_id) {
        install_accessible_factory();
        o.accessible_id = QAccessible::registerAccessibleInterface(
            new object_accessible(const_cast<display_object&>(object)));   // the press acts on it
    }
    return QAccessible::accessibleInterface(o.accessible_id);
}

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
    if (id)
        QAccessible::deleteAccessibleInterface(id);
    id = 0;
}

void announce_focus(const display_object& object)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* iface = accessible_of(object)) {
        QAccessibleEvent event(iface, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// ---- display_object and web_view ----

void display_object::set_accessible_role(accessible_role role) { impl_->role = role; }
accessible_role display_object::accessible_role_given() const { return impl_->role; }
void display_object::set_accessible_name(const std::string& name) { impl_->accessible_name = name; }
const std::string& display_object::accessible_name_given() const { return impl_->accessible_name; }
void display_object::set_selected(bool selected) { impl_->selected = selected; }
bool display_object::selected() const { return impl_->selected; }
accessible_report display_object::accessible() const { return report_of(accessible_of(*this)); }

accessible_report drop_down_list::item_accessible(int index) const
{
    if (index < 0 || index >= impl().item_count() || effective_role(*this) == accessible_role::none)
        return {};
    return report_of(item_accessible_of(const_cast<drop_down_list&>(*this), index));   // a press acts on it
}

void web_view::set_accessible_name(const std::string& name) { impl_->accessible_name = name; }
const std::string& web_view::accessible_name() const { return impl_->accessible_name; }
accessible_report web_view::accessible() const { return report_of(accessible_of(*this)); }

}  // namespace platform
