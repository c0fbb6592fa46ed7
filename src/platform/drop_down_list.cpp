/*
 * Shows a list as a closed face and, while it is open, as two more scene items: the rows, and a
 * catcher under them that fills the rest of the scene. All three keep a reference to one
 * list_impl, which holds the items, the selection and the scroll position, and owns the two popup
 * items. The list counts as open exactly while the rows exist. Presses on the popup items are
 * posted to the list, not acted on at once, because choosing and closing destroy the item that got
 * the press.
 */
#include "platform/drop_down_list.h"

#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/qt_font.h"

namespace platform {

namespace {

// Open rows and the press catcher stand above everything the app adds.
constexpr double popup_z = 1e12;

struct list_impl;

void paint_face(QPainter* painter, const QRectF& box, const skin& face)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    QColor fill = qt_colour(face.fill);
    fill.setAlphaF(static_cast<float>(std::clamp(face.fill_alpha, 0.0, 1.0)));
    painter->fillRect(box, fill);
    if (face.line_width > 0) {
        // A pen is centred on its path, so the path moves in by half the width: a line of 2 runs 1
        // inside the box and covers its outer 2, with nothing outside the item's bounds.
        const double inset = face.line_width / 2;
        QColor line = qt_colour(face.line_colour);
        line.setAlphaF(static_cast<float>(std::clamp(face.line_alpha, 0.0, 1.0)));
        painter->setPen(QPen(line, face.line_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(inset, inset, -inset, -inset));
    }
}

void paint_label(QPainter* painter, const QRectF& box, const text_format& format, const std::string& label)
{
    // complete() gives unset fields a value, so the colour and the alignment can be dereferenced
    // below.
    const text_format f = complete(format);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QString text = QString::fromStdString(label);
    // The font depends on the text as well as the format: the families are picked by the
    // characters in it.
    painter->setFont(qt_font(f, text));
    painter->setPen(qt_colour(*f.colour));
    painter->drawText(box.adjusted(4, 0, -4, 0), static_cast<int>(qt_align(*f.align) | Qt::AlignVCenter), text);
}

class list_face : public object_item {
public:
    explicit list_face(list_impl& l);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    std::optional<QRectF> box_shape() const override { return boundingRect(); }

private:
    list_impl& list_;
};

// The open rows.
class list_rows : public QGraphicsItem {
public:
    explicit list_rows(list_impl& l);
    QRectF boundingRect() const override;
    // The row the pointer or the arrow keys point at; -1 for none.
    int hover() const { return hover_; }
    void set_hover(int row)
    {
        hover_ = row;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

public:
    // The stage's hover: the pointer at that point of the rows, or off them.
    void pointed_at(std::optional<QPointF> at);

private:
    // The index of the item under the point, not its place among the visible rows; -1 for none.
    int row_at(QPointF p) const;
    list_impl& list_;
    // An item index, so it stays with its item when the rows scroll. The pointer and the arrow
    // keys both write it, and the last one wins.
    int hover_ = -1;
    int pressed_ = -1;
};

// Takes a press anywhere outside the open rows and closes the list.
class press_catcher : public QGraphicsItem {
public:
    // It draws nothing: an aimed tap may land on it, as a finger would.
    explicit press_catcher(list_impl& l) : list_(l) { setFlag(QGraphicsItem::ItemHasNoContents); }
    // The item is never moved from the scene's origin, so the scene's rectangle serves as its own.
    QRectF boundingRect() const override { return scene() ? scene()->sceneRect() : QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    list_impl& list_;
};

// The state behind one list. popup and catcher are made together in open() and go together in
// drop_popup(), and both point back here, so they must not outlive it.
struct list_impl : object_impl {
    list_impl() : object_impl(object_kind::list), item_(*this) {}
    ~list_impl() override { drop_popup(); }

    object_item& item() override { return item_; }
    std::string plain_text() const override
    {
        return selected >= 0 ? items[static_cast<std::size_t>(selected)].label : std::string();
    }
    void clicked() override;
    void left_stage() override { drop_popup(); }
    void enabling_changed() override
    {
        if (!enabled)
            drop_popup();
    }

    // With 5 rows, 12 items show 5, 3 items show 3 and an empty list shows none.
    int shown_rows() const { return std::min(rows, static_cast<int>(items.size())); }
    double open_w() const { return open_width > 0 ? open_width : width; }

    // Closes silently: the close event and the announcement belong to close(). Destroying a
    // graphics item also takes it out of its scene.
    void drop_popup()
    {
        popup.reset();
        catcher.reset();
    }

    // The handler may destroy the list, so nothing here touches the list after the call.
    void raise(display_object::handler list_impl::*which)
    {
        const display_object::handler h = this->*which;  // a copy: it may replace itself
        if (h)
            h(*owner);
    }

    void open();
    void close();
    void choose(int index);

    bool focus_key(int key) override;
    int item_count() const override { return static_cast<int>(items.size()); }
    std::string item_label(int index) const override
    {
        return index >= 0 && index < item_count() ? items[static_cast<std::size_t>(index)].label : std::string();
    }
    int selected_item() const override { return selected; }
    bool items_open() const override { return popup != nullptr; }
    int pointed_item() const override { return popup ? popup->hover() : -1; }
    QGraphicsItem* open_rows() const override { return popup.get(); }
    QGraphicsItem* open_catcher() const override { return catcher.get(); }
    void point_rows(std::optional<QPointF> at) override
    {
        if (popup)
            popup->pointed_at(at);
    }
    bool item_shown(int index) const override
    {
        return popup && index >= first_row && index < first_row + shown_rows();
    }
    std::optional<QPointF> item_point(int index) override;
    // Scrolls no further than needed to show the item. With 12 items, 5 rows and first_row 0, item
    // 7 gives 7 - 5 + 1 = 3, so items 3 to 7 show.
    void scroll_to(int index)
    {
        const int last = std::max(0, item_count() - shown_rows());
        if (index < first_row)
            first_row = index;
        else if (index >= first_row + shown_rows())
            first_row = index - shown_rows() + 1;
        // Holds the window inside the items, which paint() indexes unchecked. In an empty list the
        // step above gives 0 - 0 + 1 = 1, and this brings it back to 0.
        first_row = std::clamp(first_row, 0, last);
        if (popup)
            popup->update();
    }

    std::vector<list_item> items;
    // Either -1 or a valid index: every setter keeps to that, and the readers test only for a
    // negative value.
    int selected = -1;
    int rows = 5;
    double row_height = 20;
    double open_width = 0;
    int first_row = 0;  // the item shown in the top open row
    skin face;
    text_format format;
    display_object::handler open_h, close_h, change_h;
    std::unique_ptr<list_rows> popup;
    std::unique_ptr<press_catcher> catcher;
    list_face item_;
};

list_face::list_face(list_impl& l) : object_item(l), list_(l) {}

QRectF list_face::boundingRect() const { return {0, 0, list_.width, list_.height}; }

void list_face::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paint_face(painter, boundingRect(), list_.face);
    paint_label(painter, boundingRect(), list_.format, list_.plain_text());
}

list_rows::list_rows(list_impl& l) : list_(l)
{
    // A press with another button passes through to the catcher beneath, which takes them all and
    // closes the list.
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF list_rows::boundingRect() const { return {0, 0, list_.open_w(), list_.shown_rows() * list_.row_height}; }

// With rows 20 high and first_row 3, y = 45 falls in visible row 2, which is item 5. The bottom
// edge counts as inside: y = 100 over five rows gives visible row 5, and with first_row 7 of 12
// items that is item 12, past the end, so -1.
int list_rows::row_at(QPointF p) const
{
    if (!boundingRect().contains(p) || list_.row_height <= 0)
        return -1;
    const int row = static_cast<int>(std::floor(p.y() / list_.row_height)) + list_.first_row;
    return row < static_cast<int>(list_.items.size()) ? row : -1;
}

void list_rows::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (int r = 0; r < list_.shown_rows(); ++r) {
        const int index = list_.first_row + r;
        const QRectF box(0, r * list_.row_height, list_.open_w(), list_.row_height);
        paint_face(painter, box, list_.face);
        // A row both pointed at and selected gets only the stronger mark. The mark is the text
        // colour, laid over the face and under the label.
        if (index == hover_ || index == list_.selected) {
            QColor mark = qt_colour(*complete(list_.format).colour);
            mark.setAlphaF(index == hover_ ? 0.18f : 0.10f);
            painter->fillRect(box, mark);
        }
        paint_label(painter, box, list_.format, list_.items[static_cast<std::size_t>(index)].label);
    }
}

// Accepting the press makes this item the mouse grabber, so the release arrives here even when the
// pointer has left the rows.
void list_rows::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressed_ = row_at(event->pos());
    event->accept();
}

void list_rows::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const int row = row_at(event->pos());
    // Sliding to another row before letting go chooses nothing. Both are item indices, so
    // scrolling between press and release cancels the choice too.
    if (row >= 0 && row == pressed_) {
        list_impl* l = &list_;
        // choose() ends by closing the list, which destroys these rows, so the task captures the
        // list and not this item. The weak pointer tells it whether the list itself is gone by
        // then.
        list_.post([l, row, alive = std::weak_ptr<int>(list_.alive)] {
            if (!alive.expired())
                l->choose(row);
        });
    }
}

void list_rows::pointed_at(std::optional<QPointF> at)
{
    hover_ = at ? row_at(*at) : -1;
    update();
}

// Moves one row per event, however large the delta. With 12 items and 5 rows, first_row stays
// within 0 to 7.
void list_rows::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    const int last = std::max(0, static_cast<int>(list_.items.size()) - list_.shown_rows());
    const int step = event->delta() > 0 ? -1 : 1;
    list_.first_row = std::clamp(list_.first_row + step, 0, last);
    update();
    event->accept();
}

void press_catcher::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taken here, the press that closes the list does not also act on whatever lies beneath.
    event->accept();
    list_impl* l = &list_;
    list_.post([l, alive = std::weak_ptr<int>(list_.alive)] {
        if (!alive.expired())
            l->close();
    });
}

void list_impl::clicked()
{
    if (popup)
        close();
    else
        open();
}

void list_impl::open()
{
    QGraphicsScene* scene = item_.scene();
    if (popup || !enabled || !scene)
        return;
    // Show the selection among the open rows.
    const int last = std::max(0, static_cast<int>(items.size()) - shown_rows());
    // Puts the selection in the top row where it can: with 12 items and 5 rows, item 3 gives 3,
    // item 10 gives 7 (items 7 to 11 show), and no selection gives 0.
    first_row = std::clamp(selected, 0, last);
    catcher = std::make_unique<press_catcher>(*this);
    // One step below the rows, so that a press on a row reaches the row first.
    catcher->setZValue(popup_z - 1);
    scene->addItem(catcher.get());
    popup = std::make_unique<list_rows>(*this);
    popup->setZValue(popup_z);
    // Qt compares z values only among siblings, so the rows are top-level items and not children
    // of the face. The face's lower left corner is therefore mapped to scene coordinates.
    popup->setPos(item_.mapToScene(0, height));
    scene->addItem(popup.get());
    raise(&list_impl::open_h);
}

void list_impl::close()
{
    if (!popup)
        return;
    // Read before the rows go, as the hover lives in them.
    const int pointed = popup->hover();
    drop_popup();
    announce_pointed_item(*owner, pointed, -1);
    // Raised last, when is_open() is already false, so the handler may open the list again.
    raise(&list_impl::close_h);
}

// The new selection is in place before the change handler runs, and the list closes after it.
// Choosing the selected item again only closes the list, with no change event.
void list_impl::choose(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const bool changed = index != selected;
    const int before = selected;
    selected = index;
    item_.update();
    announce_choice(*owner, before, selected);
    // A local copy, so it can still be asked after a change handler has destroyed the list.
    const std::weak_ptr<int> here = alive;
    if (changed)
        raise(&list_impl::change_h);
    if (!here.expired())
        close();
}

// True means the key is used up. The arrows move the hover alone; the selection changes only
// through choose().
bool list_impl::focus_key(int key)
{
    if (!popup)
        return false;  // closed, Space and Enter open it as a tap does
    const int current = popup->hover() >= 0 ? popup->hover() : selected;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = key == Qt::Key_Down ? 1 : -1;
        // With nothing pointed at or selected, either arrow goes to item 0. From item 4 Down gives
        // 5, and at the last of 12 items it stays at 11.
        const int row = std::clamp(current < 0 ? 0 : current + step, 0, std::max(0, item_count() - 1));
        const int before = popup->hover();
        scroll_to(row);
        popup->set_hover(row);
        announce_pointed_item(*owner, before, row);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current >= 0)
            choose(current);
        else
            close();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        close();  // and the focus moves on
        return false;
    default: return false;
    }
}

// Scrolls the item into view first, so a hidden one gets a point too. Item 7 with first_row 3 and
// rows 20 high lies at (7 - 3 + 0.5) * 20 = 90 below the top of the rows.
std::optional<QPointF> list_impl::item_point(int index)
{
    if (!popup || index < 0 || index >= item_count())
        return std::nullopt;
    scroll_to(index);
    return popup->mapToScene(open_w() / 2, (index - first_row + 0.5) * row_height);
}

// The cast is unchecked; it holds because the constructor below hands display_object a list_impl.
list_impl& self(const drop_down_list& l) { return static_cast<list_impl&>(l.impl()); }

}  // namespace

drop_down_list::drop_down_list() : display_object(std::make_unique<list_impl>()) {}

void drop_down_list::set_items(const std::vector<list_item>& items)
{
    list_impl& l = self(*this);
    l.items = items;
    // A selection past the new end is dropped without a change event.
    if (l.selected >= static_cast<int>(items.size()))
        l.selected = -1;
    // The scroll position and the hover index the old items, so the open rows go, without a close
    // event.
    if (l.popup)
        l.drop_popup();
    l.item_.update();
}

const std::vector<list_item>& drop_down_list::items() const { return self(*this).items; }

// Unlike choose(), this raises no change event and leaves an open list open.
void drop_down_list::set_selected_index(int index)
{
    list_impl& l = self(*this);
    const int before = l.selected;
    l.selected = index >= 0 && index < static_cast<int>(l.items.size()) ? index : -1;
    l.item_.update();
    announce_choice(*this, before, l.selected);
}

int drop_down_list::selected_index() const { return self(*this).selected; }

const list_item* drop_down_list::selected_item() const
{
    const list_impl& l = self(*this);
    // Points into the list's own items, so it holds only until the next set_items().
    return l.selected >= 0 ? &l.items[static_cast<std::size_t>(l.selected)] : nullptr;
}

void drop_down_list::set_row_count(int rows) { self(*this).rows = std::max(1, rows); }
int drop_down_list::row_count() const { return self(*this).rows; }
// At least 1, since row_at() divides by it.
void drop_down_list::set_row_height(double height) { self(*this).row_height = std::max(1.0, height); }
double drop_down_list::row_height() const { return self(*this).row_height; }
void drop_down_list::set_open_width(double width) { self(*this).open_width = std::max(0.0, width); }
double drop_down_list::open_width() const { return self(*this).open_width; }

void drop_down_list::set_skins(const skin& face)
{
    self(*this).face = face;
    self(*this).item_.update();
}

void drop_down_list::set_text_format(const text_format& format)
{
    self(*this).format = format;
    self(*this).item_.update();
}

void drop_down_list::open() { self(*this).open(); }
void drop_down_list::close() { self(*this).close(); }
bool drop_down_list::is_open() const { return self(*this).popup != nullptr; }
int drop_down_list::first_shown_row() const { return self(*this).first_row; }
// Works on a closed list too: it selects and raises the change event, and the closing step then
// does nothing.
void drop_down_list::select_row(int index) { self(*this).choose(index); }

void drop_down_list::on_open(handler h) { self(*this).open_h = std::move(h); }
void drop_down_list::on_close(handler h) { self(*this).close_h = std::move(h); }
void drop_down_list::on_change(handler h) { self(*this).change_h = std::move(h); }
void drop_down_list::dispatch_change() { self(*this).raise(&list_impl::change_h); }

}  // namespace platform
