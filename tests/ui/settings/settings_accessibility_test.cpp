// The settings and about views as a screen reader and a keyboard reach them,
// on the real screen through Qt's accessibility interfaces: every control
// named and given its role in two languages, the lists with their items, the
// swatches by their hue, hidden controls, choices made by press actions and
// by the keyboard alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "results/palette.h"
#include "support/accessibility.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/settings_steps.h"
#include "ui/settings/swatch_names.h"

namespace quilvane {
namespace {
using testing::on_stage;
using testing::value_field;

using testing::child_named;
using testing::listed;
using testing::name_of;
using testing::open_settings;
using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

// Compares what Qt's accessibility interfaces report with the stage's own objects and the
// document's state. The first tests start from an object and look up its interface with listed;
// the press tests go the other way, finding an interface by role and name and acting on it; the
// keyboard tests send keys and read the focus back through focused_field. Every test builds its
// own screens and opens the settings before it checks anything. The number here serves both as the
// language of a setup and as the index of its row of messages.
constexpr int german = 3;

// Cuts spaces at the end only, so a catalogue text padded as "OK  " compares equal to "OK";
// leading spaces stay. The test for empty comes first because back() on an empty string is
// undefined, and a text of nothing but spaces ends up empty.
std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Gives "none" when nothing has the focus, so a comparison fails with a readable word instead of
// following a null pointer.
std::string focused_field(const screen_fixture& screen)
{
    const platform::display_object* o = screen.stage->focused();
    return o ? o->field() : "none";
}

// ---- every visible control named, with its role ----

struct view_case {
    const char* name;
    screen_setup setup;
    // When set, the test taps btn_about after opening the settings, so the same checks run on the
    // about view.
    bool about;
};

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const view_case& c, std::ostream* out) { *out << c.name; }

const view_case view_cases[] = {
    {"settings_in_portrait", sized(410, 640), false},
    {"settings_in_landscape", sized(640, 410), false},
    {"about_in_portrait", sized(410, 640), true},
    {"about_in_landscape", sized(640, 410), true},
};

// NoRole is the answer for an object that must have no interface at all; the test below then
// expects a null pointer instead of a role.
QAccessible::Role expected_role(const platform::display_object& o)
{
    // The background, and the caption that names the version button, are not listed.
    return testing::expected_role(o, {{"btn_bg", QAccessible::NoRole}, {"m_app_version", QAccessible::NoRole}});
}

class SettingsReader : public ::testing::TestWithParam<view_case> {};

TEST_P(SettingsReader, NamesEveryVisibleControlWithItsRoleInTwoLanguages)
{
    const view_case& c = GetParam();
    for (const int language : {english, german}) {
        SCOPED_TRACE(language == english ? "English" : "German");
        // A copy, because the parameter is const and each round sets its own language.
        screen_setup setup = c.setup;
        setup.language = language;
        screen_fixture screen(setup);
        open_settings(screen);
        if (c.about) {
            ASSERT_TRUE(screen.stage->tap("btn_about"));
        }
        int controls = 0;
        for (const platform::display_object* o : screen.stage->listing()) {
            // Hidden objects are passed over here; SettingsHidden looks at how they are reported.
            if (!o->info().visible)
                continue;
            SCOPED_TRACE(o->field());
            QAccessibleInterface* iface = listed(*screen.stage, *o);
            const QAccessible::Role role = expected_role(*o);
            if (role == QAccessible::NoRole) {
                EXPECT_EQ(iface, nullptr);
                continue;
            }
            // An assertion rather than an expectation, since the next lines go through the
            // pointer.
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), role);
            EXPECT_FALSE(iface->state().invisible);
            EXPECT_FALSE(name_of(iface).empty());
            // The comparison adds one for each control and nothing for static text.
            controls += role != QAccessible::StaticText;
        }
        // The lower bound keeps the loop from passing on a stage that lists too little. In the
        // settings view, 13 is four lists, seven swatches and the about and OK buttons.
        EXPECT_GE(controls, c.about ? 5 : 13);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, SettingsReader, ::testing::ValuesIn(view_cases),
                         test_support::case_names(&view_case::name));

TEST(SettingsReaderNames, ListsByTheirLabelsSwatchesByTheirHueButtonsByTheirWords)
{
    for (const int language : {english, german}) {
        SCOPED_TRACE(language);
        screen_setup setup;
        setup.language = language;
        // Any theme would do, but it has to match the index expected to be selected among the
        // swatches below.
        setup.theme = 2;
        screen_fixture screen(setup);
        open_settings(screen);
        const settings_screen& s = screen.shell->settings;
        for (const list_group& g : s.groups) {
            SCOPED_TRACE(g.list->field());
            QAccessibleInterface* list = listed(*screen.stage, *g.list);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(name_of(list), trimmed(g.label->text()));
            EXPECT_EQ(testing::value_of(list), trimmed(g.list->selected_item()->label));
            // Its items, the selected one marked, out of sight while the list is closed.
            ASSERT_EQ(list->childCount(), static_cast<int>(g.list->items().size()));
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* item = list->child(i);
                EXPECT_EQ(item->role(), QAccessible::ListItem);
                EXPECT_EQ(name_of(item), trimmed(g.list->items()[static_cast<std::size_t>(i)].label));
                EXPECT_EQ(item->state().selected, i == g.list->selected_index());
                EXPECT_TRUE(item->state().invisible);
                EXPECT_EQ(item->parent(), list);
            }
        }
        for (int i = 0; i < theme_count; ++i) {
            QAccessibleInterface* swatch = listed(*screen.stage, *s.ma_btn_colors[static_cast<std::size_t>(i)]);
            ASSERT_NE(swatch, nullptr);
            // The hue table gives the id of a word, which own_word then looks up in the language
            // of this round.
            EXPECT_EQ(name_of(swatch), own_word(language, mga_color_hue[static_cast<std::size_t>(i)]));
            // Exactly one swatch may be marked, the one of the theme set above.
            EXPECT_EQ(swatch->state().selected, i == 2);
        }
        const message_row& m = ma_mg_message()[static_cast<std::size_t>(language)];
        // The same word in both languages, while the other buttons take theirs from the message
        // row.
        EXPECT_EQ(s.btn_ok->accessible().name, "OK");
        EXPECT_EQ(s.btn_about->accessible().name, trimmed(m[12]));
        EXPECT_EQ(s.btn_terms->accessible().name, trimmed(m[5]));
        EXPECT_EQ(s.m_HelpBtn->accessible().name, trimmed(m[9]));
    }
}

TEST(SettingsHidden, TheAboutViewHidesTheListsAndSwatchesAndTheSettingsViewTheLinks)
{
    screen_fixture screen;
    open_settings(screen);
    const settings_screen* s = &screen.shell->settings;
    // An object without an interface counts as not invisible, so the EXPECT_TRUE checks also
    // require that a hidden control is still listed, with its state saying that it is hidden.
    auto invisible = [&](const platform::display_object& o) {
        QAccessibleInterface* iface = listed(*screen.stage, o);
        return iface ? iface->state().invisible : false;
    };
    EXPECT_FALSE(invisible(*s->groups[0].list));
    EXPECT_FALSE(invisible(*s->ma_btn_colors[0]));
    EXPECT_TRUE(invisible(*s->m_HelpBtn));
    EXPECT_TRUE(invisible(*s->btn_terms));
    EXPECT_TRUE(invisible(*s->mb_app_version));
    ASSERT_TRUE(testing::press(child_named(*screen.stage, QAccessible::Button, "About")));
    ASSERT_TRUE(screen.doc->display.mg_about);
    s = &screen.shell->settings;
    for (const list_group& g : s->groups)
        EXPECT_TRUE(invisible(*g.list)) << g.list->field();
    EXPECT_TRUE(invisible(*s->ma_btn_colors[6]));
    // The about button goes out of sight too, once its view is open.
    EXPECT_TRUE(invisible(*s->btn_about));
    EXPECT_FALSE(invisible(*s->m_HelpBtn));
    EXPECT_FALSE(invisible(*s->mb_app_version));
}

// ---- choices through press actions ----

TEST(SettingsPress, ASwatchAListItemAndOkDoWhatTheirTapsDo)
{
    // The first screen is worked by taps alone and serves as the model; the second makes the same
    // choices through press actions, and the end compares the two.
    screen_fixture tapped;
    open_settings(tapped);
    testing::choose(tapped, "btn_DecimalPlaces", "4");
    ASSERT_TRUE(tapped.stage->tap(*tapped.shell->settings.ma_btn_colors[2]));
    ASSERT_TRUE(tapped.stage->tap("btn_ok"));

    screen_fixture pressed;
    open_settings(pressed);
    QAccessibleInterface* places = child_named(*pressed.stage, QAccessible::List, "Number of decimal places");
    ASSERT_NE(places, nullptr);
    QAccessibleInterface* four = nullptr;
    for (int i = 0; i < places->childCount(); ++i)
        if (name_of(places->child(i)) == "4")
            four = places->child(i);
    ASSERT_TRUE(testing::press(four));
    EXPECT_EQ(testing::value_of(places), "4");
    // Green is the swatch with index 2, the same theme as the tap on ma_btn_colors[2] above.
    ASSERT_TRUE(testing::press(child_named(*pressed.stage, QAccessible::Button, "Green")));
    EXPECT_EQ(pressed.doc->display.mg_bgcolor, 2);
    // Looked up afresh by name, because the choice of a theme rebuilds the row of swatches.
    EXPECT_TRUE(child_named(*pressed.stage, QAccessible::Button, "Green")->state().selected)
        << "the rebuilt row marks the theme in force";
    ASSERT_TRUE(testing::press(child_named(*pressed.stage, QAccessible::Button, "OK")));

    EXPECT_EQ(pressed.doc->device.mg_current_screen, 0);
    EXPECT_EQ(pressed.doc->precision.mg_DP_max, tapped.doc->precision.mg_DP_max);
    EXPECT_EQ(pressed.doc->display.mg_bgcolor, tapped.doc->display.mg_bgcolor);
    // Equal files show that the press actions led to the same saved settings, not just to the same
    // values in memory.
    EXPECT_EQ(testing::data_file(pressed), testing::data_file(tapped));
}

TEST(SettingsPress, ALanguageItemAndOkBringTheCalculatorBackInThatLanguage)
{
    screen_fixture screen;
    open_settings(screen);
    QAccessibleInterface* languages = child_named(*screen.stage, QAccessible::List, "Language");
    ASSERT_NE(languages, nullptr);
    QAccessibleInterface* deutsch = nullptr;
    // The item is found by the language's own name for itself, although the screen is still in
    // English.
    for (int i = 0; i < languages->childCount(); ++i)
        if (name_of(languages->child(i)) == "Deutsch")
            deutsch = languages->child(i);
    ASSERT_NE(deutsch, nullptr) << "the items a user sees";
    ASSERT_TRUE(testing::press(deutsch));
    // The choice takes effect at the press, before OK is reached.
    EXPECT_EQ(screen.doc->display.mg_language, german);
    EXPECT_EQ(testing::value_of(languages), "Deutsch");
    ASSERT_TRUE(testing::press(child_named(*screen.stage, QAccessible::Button, "OK")));
    ASSERT_EQ(screen.doc->device.mg_current_screen, 0);
    EXPECT_EQ(on_stage<platform::push_button>(*screen.stage, "btn_info")->accessible().name, trimmed(ma_mg_message()[german][3]));
    EXPECT_EQ(value_field(screen, 0)->accessible().name, trimmed(field_title(german, 0, 0)));
}

// ---- the keyboard ----

TEST(SettingsKeyboard, TabWalksTheListsTheSwatchesAndTheButtonsInReadingOrder)
{
    screen_fixture screen;
    open_settings(screen);
    std::vector<std::string> order;
    // One more than the 13 stops, so that the last Tab shows the walk coming round to the first
    // list.
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(screen.stage->press_key("Tab"));
        order.push_back(focused_field(screen));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"btn_language", "btn_DecimalPlaces", "btn_AnglesFormat", "btn_Format",
                                               "ma_btn_colors[0]", "ma_btn_colors[1]", "ma_btn_colors[2]",
                                               "ma_btn_colors[3]", "ma_btn_colors[4]", "ma_btn_colors[5]",
                                               "ma_btn_colors[6]", "btn_about", "btn_ok", "btn_language"}));
}

TEST(SettingsKeyboard, SpaceOpensAListTheArrowsPickAndReturnChooses)
{
    screen_fixture screen;
    open_settings(screen);
    // Two Tabs reach btn_DecimalPlaces and Space opens it. The arrows then move the pointer from
    // row 2 over 3, 4 and 3 back to 4.
    for (const char* key : {"Tab", "Tab", "Space", "Down", "Down", "Up", "Down"})
        ASSERT_TRUE(screen.stage->press_key(key)) << key;
    auto* places = screen.shell->settings.groups[list_decimal_places].list.get();
    ASSERT_TRUE(places->is_open());
    EXPECT_EQ(places->selected_index(), 2) << "the arrows only point until Return";
    ASSERT_TRUE(screen.stage->press_key("Return"));
    // Read through the shell again instead of through places, so the check holds even if the
    // choice replaced the list object.
    EXPECT_FALSE(screen.shell->settings.groups[list_decimal_places].list->is_open());
    EXPECT_EQ(screen.shell->settings.groups[list_decimal_places].list->selected_index(), 4);
    EXPECT_EQ(focused_field(screen), "btn_DecimalPlaces") << "the focus stays on the list";

    // Escape closes without a choice.
    for (const char* key : {"Space", "Down", "Escape"})
        ASSERT_TRUE(screen.stage->press_key(key)) << key;
    EXPECT_FALSE(screen.shell->settings.groups[list_decimal_places].list->is_open());
    // The Down before Escape had moved the pointer off row 4, so an unchanged index shows that the
    // move was dropped.
    EXPECT_EQ(screen.shell->settings.groups[list_decimal_places].list->selected_index(), 4);

    // On to OK by Shift+Tab round the start, and Enter leaves with the choice.
    ASSERT_TRUE(screen.stage->press_key("Shift+Tab"));
    // The first step back reaches btn_language, the first stop; this one wraps round to btn_ok,
    // the last.
    ASSERT_TRUE(screen.stage->press_key("Shift+Tab"));
    ASSERT_EQ(focused_field(screen), "btn_ok");
    ASSERT_TRUE(screen.stage->press_key("Enter"));
    EXPECT_EQ(screen.doc->device.mg_current_screen, 0);
    // Row 4 of the list stands for four decimal places, so the index and the stored value agree.
    EXPECT_EQ(screen.doc->precision.mg_DP_max, 4);
}

}  // namespace
}  // namespace quilvane
