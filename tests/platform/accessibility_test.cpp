// The stage through Qt's accessibility interfaces: which objects the view
// lists, with what role, name, value and states, the press action that taps
// as a user does, and the keyboard focus with its ring.

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/contrast.h"
#include "platform/drop_down_list.h"
#include "platform/push_button.h"
#include "platform/shape.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "platform/web_view.h"
#include "qt_env.h"
#include "support/accessibility.h"
#include "support/case_names.h"

namespace {

using namespace platform;
using quilvane::testing::listed;
using quilvane::testing::name_of;
using quilvane::testing::press;
using quilvane::testing::value_of;
using quilvane::testing::view_interface;
namespace test_support = quilvane::test_support;

// Fixture with a stage of its own for each test, the objects put on it and a log of their clicks.
// Members are destroyed in reverse order, so the kept objects go while the stage they were added
// to still exists.
class Accessible : public ::testing::Test {
public:  // the case table builds through it too
    // Declared ahead of the stage because members are initialised in this order, so qt() has run
    // by the time the stage is built.
    qt_app& app = quilvane::testing::qt();
    stage screen{410, 640, false};
    // Owns the objects, since the stage and the parents are only handed references. Tests that
    // must destroy an object midway hold it in a unique_ptr of their own instead.
    std::vector<std::unique_ptr<display_object>> kept;
    // Names of clicked objects in click order, written by the handler that put() attaches. A test
    // reads it to tell a press that took effect from one that did not.
    std::vector<std::string> clicks;

    // Makes an object of any display type, places it, logs its clicks and hands its ownership to
    // kept. The returned reference stays good when kept grows, because the vector moves the
    // pointers and not the objects.
    template <class T>
    T& put(const std::string& name, double x, double y, double w = 60, double h = 30)
    {
        auto object = std::make_unique<T>();
        // Taken before the pointer is moved into kept, after which object is empty.
        T& o = *object;
        o.set_name(name);
        o.move(x, y);
        o.set_size(w, h);
        o.on_click([this](display_object& target) { clicks.push_back(target.name()); });
        screen.add(o);
        kept.push_back(std::move(object));
        return o;
    }

    // Builds on put(), so the button is already on the stage when its label and format are set.
    // The face matters beyond looks: a pictogram face turns an ordinary label character into a
    // drawing that cannot serve as a name.
    push_button& labelled(const std::string& name, const std::string& label, const std::string& face, double x,
                          double y)
    {
        push_button& b = put<push_button>(name, x, y);
        b.set_label(label);
        b.set_skins({.fill = 0x808080});
        text_format f;
        f.face = face;
        b.set_label_format(f);
        return b;
    }
};

// ---- what the view lists ----

struct derived_case {
    const char* name;
    // Runs inside the test body on the live fixture, so the objects it makes belong to that test's
    // stage and are released with it.
    std::function<display_object&(Accessible&)> make;
    QAccessible::Role role;
    std::string accessible_name;
    std::string value;
};

void PrintTo(const derived_case& c, std::ostream* out) { *out << c.name; }

// Takes the parameter through WithParamInterface because Accessible already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class AccessibleDerived : public Accessible, public ::testing::WithParamInterface<derived_case> {};

// Filled during static initialisation, before a fixture exists, so each entry holds a recipe for
// its object and not the object itself.
const derived_case derived_cases[] = {
    {"a_button_by_its_label_without_end_blanks",
     [](Accessible& a) -> display_object& { return a.labelled("b", "Calculate ", "Helvetica", 0, 0); },
     QAccessible::Button, "Calculate", ""},
    {"a_pictogram_button_by_the_name_it_was_given",
     [](Accessible& a) -> display_object& {
         // In Webdings the character 3 is drawn as a pictogram, so the expected name is the one
         // given explicitly and neither the label nor btn_back.
         push_button& b = a.labelled("btn_back", "3", "Webdings", 0, 0);
         b.set_accessible_name("Back");
         return b;
     },
     QAccessible::Button, "Back", ""},
    {"a_key_whose_face_draws_its_own_character",
     [](Accessible& a) -> display_object& { return a.labelled("k", "\xE2\x86\x90", "Helvetica", 0, 0); },
     QAccessible::Button, "\xE2\x86\x90", ""},
    {"a_button_by_the_caption_on_it",
     [](Accessible& a) -> display_object& {
         // The button's own label is empty, so its name has to come from the text field inside it,
         // with the end blank cut off.
         push_button& b = a.labelled("mode", "", "Helvetica", 0, 0);
         auto caption = std::make_unique<text_field>();
         caption->set_text("Right Triangle ");
         b.add_child(*caption);
         // The caption is handed to kept because add_child gets a reference only; it would
         // otherwise be destroyed when this lambda returns.
         a.kept.push_back(std::move(caption));
         return b;
     },
     QAccessible::Button, "Right Triangle", ""},
    {"a_text_by_its_text",
     [](Accessible& a) -> display_object& {
         text_field& t = a.put<text_field>("t", 0, 0);
         // The markup is dropped, the entity becomes the Greek letter and the end blank goes,
         // which leaves a plain name.
         t.set_html("Angle <b>&alpha;</b> ");
         return t;
     },
     QAccessible::StaticText, "Angle \xCE\xB1", ""},
    {"a_value_field_by_its_title_with_its_text_as_value",
     [](Accessible& a) -> display_object& {
         text_field& t = a.put<text_field>("field_0_0", 0, 0);
         t.set_text("36.87\xCB\x9A");
         // This role moves the text from the name to the value. The name then comes from the title
         // set below, again without its end blank.
         t.set_accessible_role(accessible_role::editable_text);
         t.set_accessible_name("Angle \xCE\xB1 ");
         return t;
     },
     QAccessible::EditableText, "Angle \xCE\xB1", "36.87\xCB\x9A"},
    {"a_drawing_named_as_a_graphic",
     [](Accessible& a) -> display_object& {
         shape& s = a.put<shape>("m_Triangle", 0, 0);
         s.begin_fill(0xff0000);
         s.draw_polygon({{0, 50}, {50, 50}, {50, 0}});
         // A drawing needs this role to be listed; the backdrop in the next test has none and is
         // left out.
         s.set_accessible_role(accessible_role::graphic);
         s.set_accessible_name("Right Triangle");
         return s;
     },
     QAccessible::Graphic, "Right Triangle", ""},
    {"a_list_with_its_selected_item_as_value",
     [](Accessible& a) -> display_object& {
         drop_down_list& l = a.put<drop_down_list>("btn_language", 0, 0);
         l.set_items({{"English", "1"}, {"Deutsch", "2"}});
         // Index 1 is the second item. The value is its visible label, Deutsch, and not its data,
         // 2.
         l.set_selected_index(1);
         l.set_accessible_name("Language ");
         return l;
     },
     QAccessible::List, "Language", "Deutsch"},
};

TEST_P(AccessibleDerived, TheViewListsItWithRoleNameAndValue)
{
    const derived_case& c = GetParam();
    display_object& object = c.make(*this);
    QAccessibleInterface* iface = listed(screen, object);
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(name_of(iface), c.accessible_name);
    EXPECT_EQ(value_of(iface), c.value);
    // An object added straight to the stage has the view itself as its accessible parent.
    EXPECT_EQ(iface->parent(), view_interface(screen));
    // The listing reports what the interface does.
    const accessible_report r = object.accessible();
    EXPECT_EQ(r.name, c.accessible_name);
    EXPECT_EQ(r.value, c.value);
    EXPECT_NE(r.role, "none");
}

INSTANTIATE_TEST_SUITE_P(Kinds, AccessibleDerived, ::testing::ValuesIn(derived_cases),
                         test_support::case_names(&derived_case::name));

// Covers three ways to stay out of the list: a drawing without a role, a button set to the role
// none, and a caption inside a button, whose text already names that button.
TEST_F(Accessible, DecorationAndCaptionsAreNotListed)
{
    shape& backdrop = put<shape>("backdrop", 0, 0);
    backdrop.begin_fill(0x000000);
    backdrop.draw_rect(0, 0, 400, 600);
    push_button& background = labelled("btn_bg", "", "Helvetica", 0, 0);
    background.set_accessible_role(accessible_role::none);
    push_button& mode = labelled("mode", "", "Helvetica", 0, 100);
    auto caption = std::make_unique<text_field>();
    caption->set_text("Triangle");
    mode.add_child(*caption);
    EXPECT_EQ(listed(screen, backdrop), nullptr);
    EXPECT_EQ(listed(screen, background), nullptr);
    EXPECT_EQ(listed(screen, *caption), nullptr);
    EXPECT_NE(listed(screen, mode), nullptr);
    EXPECT_EQ(backdrop.accessible().role, "none");
    // Four objects exist but only mode is counted.
    EXPECT_EQ(view_interface(screen)->childCount(), 1);
}

TEST_F(Accessible, ChildrenComeInReadingOrder)
{
    // Added in no order; the second line's texts stand a little higher and lower than each other.
    labelled("right_of_second_line", "d", "Helvetica", 200, 105);
    // Tops of 100 and 105 with heights of 30 overlap, so c and d form one line and are ordered by
    // x. Sorting by y alone gives the same result here only because c is also the higher one.
    labelled("first_line_right", "b", "Helvetica", 200, 10);
    labelled("left_of_second_line", "c", "Helvetica", 10, 100);
    labelled("first_line_left", "a", "Helvetica", 10, 10);
    labelled("below", "e", "Helvetica", 10, 200);
    std::vector<std::string> names;
    for (QAccessibleInterface* c : quilvane::testing::children_of(view_interface(screen)))
        names.push_back(name_of(c));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

// A web view joins the list when put on the stage and leaves it when taken off. While shown it
// also affects the controls beneath it, which count as out of sight when it covers them wholly.
TEST_F(Accessible, AWebViewOnScreenIsADocumentWithItsText)
{
    push_button& under = labelled("under", "U", "Helvetica", 50, 50);
    push_button& beside = labelled("beside", "B", "Helvetica", 300, 50);
    web_view panel;
    panel.set_accessible_name("Results");
    panel.load_html("<p>c = 5</p>");
    QAccessibleInterface* iface = quilvane::testing::child_named(screen, QAccessible::Document, "Results");
    EXPECT_EQ(iface, nullptr) << "off the stage it is not listed";
    // The panel spans 10 to 210 both ways. The button under it ends at 110 by 80 and is covered,
    // while beside starts at x = 300 and stays in sight.
    panel.put_on(screen, {10, 10, 200, 200});
    iface = quilvane::testing::child_named(screen, QAccessible::Document, "Results");
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(value_of(iface), "c = 5");
    EXPECT_EQ(panel.accessible().role, "document");
    // The panel's centre also lies over no other control, and asking the view for the child at
    // that point must return the panel.
    EXPECT_EQ(view_interface(screen)->childAt(iface->rect().center().x(), iface->rect().center().y()), iface);
    EXPECT_TRUE(listed(screen, under)->state().invisible) << "wholly under the panel: out of sight";
    EXPECT_FALSE(listed(screen, beside)->state().invisible);
    // The covered button must come back into sight once the panel goes, so its state may not be
    // remembered from before.
    panel.take_off();
    EXPECT_FALSE(listed(screen, under)->state().invisible);
}

TEST_F(Accessible, ShownObjectsAreReadInLinesOfTheirOwn)
{
    // A tall hidden drawing over two rows of keys must not join the rows into one line.
    shape& figure = put<shape>("figure", 0, 0);
    figure.begin_fill(0x000000);
    // Spans y = 90 to 290 and so overlaps both key rows, at 100 and 160. If it took part in
    // forming the lines, 7, 8, 4 and 5 would fall into one.
    figure.draw_rect(0, 90, 300, 200);
    figure.set_accessible_role(accessible_role::graphic);
    figure.set_accessible_name("Figure");
    figure.set_visible(false);
    labelled("k4", "4", "Helvetica", 10, 160);
    labelled("k7", "7", "Helvetica", 10, 100);
    labelled("k8", "8", "Helvetica", 100, 100);
    labelled("k5", "5", "Helvetica", 100, 160);
    std::vector<std::string> names;
    for (QAccessibleInterface* c : quilvane::testing::children_of(view_interface(screen)))
        names.push_back(name_of(c));
    // The hidden figure stays listed but comes after the shown objects, although its top is the
    // highest.
    EXPECT_EQ(names, (std::vector<std::string>{"7", "8", "4", "5", "Figure"}));
}

// ---- the text interface ----

TEST_F(Accessible, AValueFieldIsReadThroughItsTextInterface)
{
    text_field& field = put<text_field>("field_3_0", 10, 10, 120, 30);
    field.set_accessible_role(accessible_role::editable_text);
    field.set_text("36.87\xCB\x9A");
    text_field& caption = put<text_field>("title_3_0", 10, 50);
    caption.set_text("Angle \xCE\xB1");
    QAccessibleTextInterface* text = listed(screen, field)->textInterface();
    ASSERT_NE(text, nullptr);
    // Offsets count characters and not bytes: the ring sign takes two bytes in UTF-8, so the text
    // has 7 bytes but 6 characters.
    EXPECT_EQ(text->characterCount(), 6);
    // The end offset is exclusive, so 3 to 5 yields the characters at 3 and 4. In the next line an
    // end of -1 means up to the end of the text.
    EXPECT_EQ(text->text(3, 5).toStdString(), "87");
    EXPECT_EQ(text->text(0, -1).toStdString(), "36.87\xCB\x9A");
    EXPECT_EQ(text->selectionCount(), 0);
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    EXPECT_TRUE(listed(screen, field)->rect().contains(first)) << "a character lies in its field";
    EXPECT_GT(second.left(), first.left());
    // Turns the rectangle query round: the centre of character 1 must lead back to offset 1.
    EXPECT_EQ(text->offsetAtPoint(second.center()), 1);
    EXPECT_EQ(listed(screen, caption)->textInterface(), nullptr) << "a caption is read by its name";
    field.set_text("");
    // Asked through the pointer fetched earlier, so the interface has to read the field's present
    // text and not a copy.
    EXPECT_EQ(text->characterCount(), 0);
}

// Walks one field through its stages. Taking input ends readOnly, but editable also needs editing
// to be on, so between the two steps neither state is set.
TEST_F(Accessible, AValueFieldIsReadOnlyUntilItTakesInputAndEditableWhileTypedInto)
{
    text_field& field = put<text_field>("field_0_0", 10, 10);
    field.set_accessible_role(accessible_role::editable_text);
    QAccessibleInterface* iface = listed(screen, field);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable);
    field.set_selectable(true);
    EXPECT_FALSE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable) << "it takes input, yet typing goes elsewhere";
    field.set_editing(true);
    EXPECT_TRUE(iface->state().editable);
    EXPECT_EQ(iface->textInterface()->cursorPosition(), 0);
    // Setting a text while editing moves the caret to its end, from 0 in the empty field to 2
    // after 12.
    field.set_text("12");
    EXPECT_EQ(iface->textInterface()->cursorPosition(), 2) << "the caret where typing goes";
    // Editing was never switched off, so this shows that a field which takes no input is not
    // editable whatever its editing flag says.
    field.set_selectable(false);
    EXPECT_FALSE(iface->state().editable) << "a field that takes no input is never editable";
}

TEST_F(Accessible, AValueFieldIsLabelledByItsCaptionWhileTheCaptionLives)
{
    text_field& field = put<text_field>("field_0_0", 10, 40);
    field.set_accessible_role(accessible_role::editable_text);
    // Held here and not in kept, so that the test can destroy the caption while the field lives
    // on.
    auto caption = std::make_unique<text_field>();
    caption->set_text("Height(h)");
    caption->set_size(100, 20);
    screen.add(*caption);
    field.set_caption(caption.get());
    QAccessibleInterface* field_iface = listed(screen, field);
    QAccessibleInterface* caption_iface = listed(screen, *caption);
    // The link is set on the field alone, yet both ends must report it: the field names its
    // caption and the caption names its field.
    const auto labels = field_iface->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, caption_iface);
    const auto labelled = caption_iface->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, field_iface);
    // The field must drop its pointer when the caption dies; otherwise both checks below would
    // reach a destroyed object.
    caption.reset();
    EXPECT_TRUE(field_iface->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(field.caption(), nullptr);
}

TEST_F(Accessible, TheResultsDocumentIsReadThroughItsTextInterface)
{
    web_view panel;
    panel.set_accessible_name("Results");
    panel.load_html("<p>c = 5</p><p>\xCE\xB1 = 36.87</p>");
    panel.put_on(screen, {10, 10, 200, 200});
    QAccessibleInterface* iface = quilvane::testing::child_named(screen, QAccessible::Document, "Results");
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // The two paragraphs are joined by one newline: 5 characters, the newline at offset 5, then
    // the second line from offset 6.
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "c = 5\n\xCE\xB1 = 36.87");
    int start = 0, end = 0;
    // Offset 7 is the blank after the Greek letter, so the whole second line is expected, without
    // a newline.
    EXPECT_EQ(text->textAtOffset(7, QAccessible::LineBoundary, &start, &end).toStdString(), "\xCE\xB1 = 36.87");
    EXPECT_TRUE(iface->rect().contains(text->characterRect(0))) << "its characters lie in the panel";
    panel.take_off();
}

// ---- states ----

TEST_F(Accessible, StatesFollowTheObjectAndItsParents)
{
    push_button& b = labelled("b", "OK", "Helvetica", 10, 10);
    text_field& t = put<text_field>("t", 10, 100);
    t.set_text("caption");
    push_button& holder = labelled("holder", "H", "Helvetica", 100, 300);
    push_button& inner = labelled("inner", "I", "Helvetica", 0, 0);
    holder.add_child(inner);
    // Both interfaces are fetched once and asked again after each change, so their states must be
    // worked out from the objects at the time of the question.
    QAccessibleInterface* bi = listed(screen, b);
    QAccessibleInterface* ii = listed(screen, inner);
    ASSERT_NE(bi, nullptr);
    ASSERT_NE(ii, nullptr);
    EXPECT_FALSE(bi->state().invisible);
    EXPECT_FALSE(bi->state().disabled);
    EXPECT_TRUE(bi->state().focusable);
    EXPECT_FALSE(listed(screen, t)->state().focusable);

    b.set_visible(false);
    // Only the parent is changed here and below. The inner button keeps its own flags, and its
    // reported state must take the parent's into account.
    holder.set_enabled(false);
    EXPECT_TRUE(bi->state().invisible) << "a hidden control stays listed and says so";
    EXPECT_TRUE(ii->state().disabled) << "a disabled parent disables its child";
    holder.set_visible(false);
    EXPECT_TRUE(ii->state().invisible) << "a hidden parent hides its child";

    b.set_visible(true);
    b.set_selected(true);
    EXPECT_TRUE(bi->state().selected);
    // Selected and focused are separate states: selecting the button gives it no focus, which
    // comes only with set_focus.
    EXPECT_FALSE(bi->state().focused);
    screen.set_focus(&b);
    EXPECT_TRUE(bi->state().focused);
    EXPECT_EQ(view_interface(screen)->focusChild(), bi);
}

// ---- the press action ----

TEST_F(Accessible, PressTapsThroughTheViewAsAUserWould)
{
    push_button& ok = labelled("ok", "OK", "Helvetica", 10, 10);
    push_button& hidden = labelled("hidden", "H", "Helvetica", 100, 10);
    hidden.set_visible(false);
    push_button& disabled = labelled("disabled", "D", "Helvetica", 200, 10);
    disabled.set_enabled(false);
    push_button& covered = labelled("covered", "C", "Helvetica", 10, 100);
    // Added last, so it lies on top. It spans 5 to 85 by 95 to 145 and hides the whole of the
    // button at 10, 100.
    labelled("cover", "X", "Helvetica", 5, 95).set_size(80, 50);

    // press() returns true for the controls that take no click as well, so only the click log
    // shows the effect. The cover logs its clicks too, so the press on the covered button must not
    // land on it either.
    for (push_button* b : {&ok, &hidden, &disabled, &covered})
        EXPECT_TRUE(press(listed(screen, *b))) << b->name();
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"}) << "hidden, disabled and covered controls take no press";
}

// Destroying an object must remove its interface from the view without a call to the stage. The
// button is held here and not in kept so that it can be destroyed midway.
TEST_F(Accessible, AnInterfaceOutlivesNoObject)
{
    auto b = std::make_unique<push_button>();
    b->set_label("gone");
    screen.add(*b);
    ASSERT_NE(listed(screen, *b), nullptr);
    const int before = view_interface(screen)->childCount();
    b.reset();
    EXPECT_EQ(view_interface(screen)->childCount(), before - 1);
}

// ---- a list's items ----

class AccessibleList : public Accessible {
public:
    std::vector<std::string> events;
    // The initialiser may call put() because the base fixture is complete before the members of
    // this class are built.
    drop_down_list& list = put<drop_down_list>("btn_DecimalPlaces", 100, 100, 100, 20);

    AccessibleList()
    {
        // The index, label and data of each item are the same number, so an event such as change 4
        // can be read directly as the row chosen.
        list.set_items({{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
        list.set_selected_index(1);
        // Three of the five rows show at once, so choosing item 4 requires scrolling.
        list.set_row_count(3);
        list.set_row_height(20);
        list.set_accessible_name("Number of decimal places");
        // The handlers are attached after the items and the selection are set, so nothing from the
        // setup can reach events.
        list.on_open([this](display_object&) { events.push_back("open"); });
        list.on_close([this](display_object&) { events.push_back("close"); });
        list.on_change([this](display_object&) { events.push_back("change " + list.selected_item()->data); });
    }
};

TEST_F(AccessibleList, ItsItemsAreListItemsAndAPressChoosesAsTwoTapsDo)
{
    QAccessibleInterface* iface = listed(screen, list);
    ASSERT_NE(iface, nullptr);
    // The items are children of the list even while it is closed; the rows need not be on screen
    // to be found.
    ASSERT_EQ(iface->childCount(), 5);
    QAccessibleInterface* four = iface->child(4);
    EXPECT_EQ(four->role(), QAccessible::ListItem);
    EXPECT_EQ(name_of(four), "4");
    EXPECT_TRUE(four->state().invisible) << "closed, the rows are out of sight";
    EXPECT_TRUE(iface->child(1)->state().selected);
    EXPECT_EQ(iface->indexOfChild(four), 4);
    // Item 4 lies below the three open rows: the press scrolls it into view and taps it.
    ASSERT_TRUE(press(four));
    // One press has to do the whole choice: open the list, change the selection and close it, in
    // that order.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "change 4", "close"}));
    EXPECT_EQ(value_of(iface), "4");
    EXPECT_TRUE(four->state().selected);
    EXPECT_TRUE(clicks.size() == 1) << "the list's own tap opened it";
}

TEST_F(AccessibleList, ItsChoiceIsItsDescriptionAndTheFocusFollowsTheArrows)
{
    QAccessibleInterface* iface = listed(screen, list);
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), "1");
    screen.set_focus(&list);
    ASSERT_TRUE(screen.press_key("Space"));
    // Opening starts the pointer at the selected item 1, so the first Down reaches 2 and the
    // second reaches 3.
    ASSERT_TRUE(screen.press_key("Down"));
    EXPECT_TRUE(iface->child(2)->state().focused) << "the row the arrows point at";
    EXPECT_FALSE(iface->child(1)->state().focused);
    ASSERT_TRUE(screen.press_key("Down"));
    EXPECT_TRUE(iface->child(3)->state().focused);
    EXPECT_FALSE(iface->child(2)->state().focused);
    // Choosing turns the pointed row into the selected one and closes the list, so focused passes
    // from the item back to the list while selected stays with the item.
    ASSERT_TRUE(screen.press_key("Return"));
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), "3");
    EXPECT_TRUE(iface->child(3)->state().selected);
    EXPECT_FALSE(iface->child(3)->state().focused) << "closed, the focus is back on the list";
    EXPECT_TRUE(iface->state().focused);
}

TEST_F(AccessibleList, AnItemOfAHiddenListTakesNoPress)
{
    list.set_visible(false);
    // The press itself reports success, so the empty event log and the unchanged index are what
    // show that nothing happened.
    ASSERT_TRUE(press(listed(screen, list)->child(3)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list.selected_index(), 1);
}

TEST_F(AccessibleList, TheKeyboardOpensPointsAndChooses)
{
    screen.set_focus(&list);
    // From the selected item 1 the three Downs reach 4 and the Up returns to 3. Showing row 4 put
    // rows 2 to 4 in view, and row 3 is among them, so the Up scrolls nothing.
    for (const char* key : {"Space", "Down", "Down", "Down", "Up"})
        ASSERT_TRUE(screen.press_key(key));
    ASSERT_TRUE(list.is_open());
    EXPECT_EQ(list.selected_index(), 1) << "pointing is no choice";
    EXPECT_EQ(list.first_shown_row(), 2) << "the rows scrolled down to item 4 the arrows pointed at";
    QAccessibleInterface* iface = listed(screen, list);
    EXPECT_TRUE(iface->child(1)->state().invisible) << "scrolled out of the open rows";
    EXPECT_FALSE(iface->child(3)->state().invisible);
    EXPECT_EQ(list.item_accessible(3).role, "list_item");
    EXPECT_EQ(list.item_accessible(3).name, "3");
    // Index 5 is one past the last item and answers with the role none, so a walk over the items
    // can stop there.
    EXPECT_EQ(list.item_accessible(5).role, "none");
    ASSERT_TRUE(screen.press_key("Return"));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "change 3", "close"}));
    // With the list closed Enter opens it, just as Space does; only while it is open does the key
    // choose.
    ASSERT_TRUE(screen.press_key("Enter"));
    ASSERT_TRUE(screen.press_key("Escape"));
    EXPECT_FALSE(list.is_open());
    EXPECT_EQ(list.selected_index(), 3) << "Escape closes without a choice";
    ASSERT_TRUE(screen.press_key("Space"));
    ASSERT_TRUE(screen.press_key("Tab"));
    EXPECT_FALSE(list.is_open()) << "Tab closes the list on its way on";
}

// ---- keyboard focus ----

TEST_F(Accessible, TabWalksTheControlsInReadingOrderRoundTheEnd)
{
    labelled("second", "2", "Helvetica", 200, 10);
    labelled("first", "1", "Helvetica", 10, 10);
    labelled("hidden", "h", "Helvetica", 10, 60).set_visible(false);
    labelled("disabled", "d", "Helvetica", 100, 60).set_enabled(false);
    put<text_field>("caption", 200, 60).set_text("not a control");
    labelled("third", "3", "Helvetica", 10, 200);
    std::vector<std::string> order;
    // Four steps over three usable controls, so the last step shows the wrap to the first. The
    // hidden button, the disabled button and the text must be passed over.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(screen.press_key("Tab"));
        order.push_back(screen.focused() ? screen.focused()->name() : "none");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "first"}));
    // The focus is on first, so one step back wraps the other way, to the last control.
    ASSERT_TRUE(screen.press_key("Shift+Tab"));
    EXPECT_EQ(screen.focused()->name(), "third");
}

TEST_F(Accessible, SpaceAndEnterPressTheFocusedControl)
{
    push_button& ok = labelled("ok", "OK", "Helvetica", 10, 10);
    // The key is reported as taken even though nothing has the focus; the empty click log shows
    // that it pressed nothing.
    ASSERT_TRUE(screen.press_key("Space"));
    EXPECT_TRUE(clicks.empty()) << "nothing has the focus yet";
    screen.set_focus(&ok);
    ASSERT_TRUE(screen.press_key("Space"));
    ASSERT_TRUE(screen.press_key("Return"));
    ASSERT_TRUE(screen.press_key("Enter"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "ok", "ok"}));
    EXPECT_EQ(screen.focused(), &ok) << "a press keeps the focus";
}

TEST_F(Accessible, TheAppsKeyHandlerComesFirst)
{
    labelled("ok", "OK", "Helvetica", 10, 10);
    std::vector<platform::key_press::key> seen;
    screen.attach_keys([&](const platform::key_press& k) {
        seen.push_back(k.code);
        // As a screen with a Tab rule of its own: takes Tab, leaves Ctrl+Tab and Space.
        return k.code == platform::key_press::key::tab && !k.control;
    });
    ASSERT_TRUE(screen.press_key("Tab"));
    EXPECT_EQ(screen.focused(), nullptr);
    ASSERT_TRUE(screen.press_key("Ctrl+Tab"));
    ASSERT_NE(screen.focused(), nullptr);
    ASSERT_TRUE(screen.press_key("Space"));
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    // The handler is shown all three keys, including the two it lets through.
    EXPECT_EQ(seen.size(), 3u);
    // The handler refers to the local seen, and the stage is a fixture member that outlives this
    // body, so it is detached before seen goes away.
    screen.detach_keys();
}

TEST_F(Accessible, TheFocusGoesOnFromAControlThatWasHidden)
{
    labelled("a", "a", "Helvetica", 10, 10);
    push_button& b = labelled("b", "b", "Helvetica", 100, 10);
    labelled("c", "c", "Helvetica", 200, 10);
    screen.set_focus(&b);
    // The next Tab goes on from where b stands and reaches c; starting afresh would give a.
    b.set_visible(false);
    ASSERT_TRUE(screen.press_key("Tab"));
    EXPECT_EQ(screen.focused()->name(), "c");
}

TEST_F(Accessible, TheFocusFollowsARebuildByFieldTag)
{
    auto first = std::make_unique<push_button>();
    first->set_field("ma_btnFormats[1]");
    first->set_label("Triangle");
    first->set_size(50, 50);
    screen.add(*first);
    screen.set_focus(first.get());
    // Stands for the first half of a rebuild: the focused object is gone and the stage reports no
    // focus, yet it must remember the field tag.
    first.reset();
    EXPECT_EQ(screen.focused(), nullptr);
    push_button& again = labelled("btn_format_1", "Triangle", "Helvetica", 10, 10);
    // The new button is on the stage under another name before it gets its tag, so it is the tag
    // that brings the focus back, without a call to set_focus.
    again.set_field("ma_btnFormats[1]");
    EXPECT_EQ(screen.focused(), &again);
}

TEST_F(Accessible, TheFocusedControlShowsARingThatStandsApartFromItsFaceAndTheScreen)
{
    push_button& b = labelled("b", "OK", "Helvetica", 100, 100);  // 60 x 30
    // A ring in the focus colour would have a contrast of 1 against this face, so the stage has to
    // pick another colour that reaches 3 against both the face and the white screen.
    b.set_skins({.fill = 0x0f1596});  // a face of the focus colour itself
    screen.set_background(0xffffff);
    screen.set_focus_colour(0x0f1596);
    // The button covers 100 to 160 by 100 to 130. The ring is two pixels thick beyond a gap of
    // two, so above the button it fills rows 96 and 97 and leaves 98 and 99 as background.
    const QRect band(100, 96, 60, 2);  // above the button, past a gap of two pixels
    const QRect gap(100, 98, 60, 2);
    const QColor white(0xff, 0xff, 0xff);
    using quilvane::testing::ink;
    using quilvane::testing::shot;
    // Taken before the focus is set, so that the band found later is known to come from the ring.
    EXPECT_EQ(ink(shot(screen), band, white, 0), band);
    screen.set_focus(&b);
    const QImage with_ring = shot(screen);
    // Samples one pixel as the ring's colour; the checks below then hold the rest of the band to
    // it.
    const QColor ring = with_ring.pixelColor(band.topLeft());
    EXPECT_GE(contrast_ratio(ring.rgb() & 0xffffff, 0x0f1596), 3.0) << "apart from the face";
    EXPECT_GE(contrast_ratio(ring.rgb() & 0xffffff, 0xffffff), 3.0) << "apart from the screen";
    EXPECT_EQ(ink(with_ring, band, ring, 0), band) << "a band of one colour all along";
    EXPECT_EQ(ink(with_ring, gap, white, 0), gap) << "parted from the face by a gap";
    EXPECT_EQ(ink(with_ring, QRect(96, 100, 2, 30), ring, 0), QRect(96, 100, 2, 30)) << "and round the sides";
    b.set_visible(false);
    ASSERT_TRUE(screen.press_key("Shift"));  // any key refreshes the ring
    EXPECT_EQ(ink(shot(screen), band, white, 0), band) << "a hidden control shows no ring";
}

TEST_F(Accessible, TheRingIsInTheFocusColourWhereThatStandsApart)
{
    push_button& b = labelled("b", "OK", "Helvetica", 100, 100);
    b.set_skins({.fill = 0xffffff});
    screen.set_background(0xd3d3cb);
    screen.set_focus_colour(0x0f1596);
    screen.set_focus(&b);
    // Pixel 100, 96 is the first of the band above the button. The mask drops the alpha byte, and
    // the colour must be the focus colour unchanged, since it stands out from both the white face
    // and the grey screen.
    EXPECT_EQ(quilvane::testing::shot(screen).pixel(100, 96) & 0xffffff, 0x0f1596u);
}

}  // namespace
