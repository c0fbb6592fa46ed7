// Escape on the settings screen closes the open list, however it was opened
// (a tap on the list or on its indicator, or the keyboard), and the screen
// is then as it was before the list opened. With no list open it does
// nothing: the settings screen is left by OK alone.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "platform/drop_down_list.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;

struct escape_case {
    std::string name;
    const char* list;
    const char* closed;  // the indicator shown while the list is closed
    const char* opened;  // and the one shown while it is open
    bool locking;  // OK and the swatches hide while it is open
    bool by_indicator;  // opened by a tap on the closed indicator, not on the list
};

void PrintTo(const escape_case& c, std::ostream* out) { *out << c.name; }

const escape_case escape_cases[] = {
    {"language list", "btn_language", "m_Triangle21", "m_Triangle22", true, false},
    {"language indicator", "btn_language", "m_Triangle21", "m_Triangle22", true, true},
    {"decimal places list", "btn_DecimalPlaces", "m_Triangle31", "m_Triangle32", true, false},
    {"decimal places indicator", "btn_DecimalPlaces", "m_Triangle31", "m_Triangle32", true, true},
    {"angle unit list", "btn_AnglesFormat", "m_Triangle41", "m_Triangle42", false, false},
    {"angle unit indicator", "btn_AnglesFormat", "m_Triangle41", "m_Triangle42", false, true},
    {"input mode list", "btn_Format", "m_Triangle51", "m_Triangle52", false, false},
    {"input mode indicator", "btn_Format", "m_Triangle51", "m_Triangle52", false, true},
};

platform::drop_down_list* list_named(const screen_fixture& screen, const std::string& name)
{
    return dynamic_cast<platform::drop_down_list*>(screen.stage->find(name));
}

class EscapeOnSettings : public ::testing::TestWithParam<escape_case> {};

TEST_P(EscapeOnSettings, ClosesATappedListAndLeavesTheScreenAsBefore)
{
    const escape_case& c = GetParam();
    screen_fixture screen;
    testing::open_settings(screen);
    const QImage before = screen.picture();
    platform::drop_down_list* list = list_named(screen, c.list);
    ASSERT_TRUE(list);
    const int chosen = list->selected_index();

    ASSERT_TRUE(screen.stage->tap(c.by_indicator ? c.closed : c.list));
    ASSERT_TRUE(list->is_open());
    ASSERT_NE(screen.stage->focused(), list) << "a tap gives no keyboard focus";
    ASSERT_TRUE(screen.shown(c.opened));
    EXPECT_EQ(screen.shown("btn_ok").has_value(), !c.locking);

    ASSERT_TRUE(screen.stage->press_key("Escape"));
    EXPECT_FALSE(list->is_open());
    EXPECT_EQ(list->selected_index(), chosen) << "Escape closes without a choice";
    EXPECT_EQ(screen.doc->device.mg_current_screen, 1);
    EXPECT_TRUE(screen.shown(c.closed));
    EXPECT_FALSE(screen.shown(c.opened));
    EXPECT_TRUE(screen.shown("btn_ok"));
    EXPECT_TRUE(screen.shown("btncolor_0_0"));
    EXPECT_TRUE(screen.stage->tap("btncolor_0_0")) << "the swatches take taps again";
    EXPECT_EQ(screen.doc->display.mg_bgcolor, 0);
    // Back to the theme the picture was taken in, so the screens compare.
    ASSERT_TRUE(screen.stage->tap("btncolor_4_0"));
    EXPECT_TRUE(screen.picture() == before) << "the screen shows what it showed before the list opened";
}

// The open rows hold the keyboard: the arrows point and Return chooses, as
// in a list that the keyboard opened.
TEST_P(EscapeOnSettings, TheArrowsAndReturnWorkInATappedList)
{
    const escape_case& c = GetParam();
    screen_fixture screen;
    testing::open_settings(screen);
    platform::drop_down_list* list = list_named(screen, c.list);
    ASSERT_TRUE(list);
    list->set_selected_index(0);
    ASSERT_TRUE(screen.stage->tap(c.by_indicator ? c.closed : c.list));
    ASSERT_TRUE(list->is_open());
    ASSERT_TRUE(screen.stage->press_key("Down"));
    ASSERT_TRUE(screen.stage->press_key("Return"));
    EXPECT_FALSE(list->is_open());
    EXPECT_EQ(list->selected_index(), 1);
    EXPECT_EQ(screen.doc->device.mg_current_screen, 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, EscapeOnSettings, ::testing::ValuesIn(escape_cases),
                         test_support::case_names(&escape_case::name));

// Also with the keyboard's own focus on another list: the open one closes,
// and the focused one stays closed.
TEST(EscapeOnSettingsKeys, ClosesTheOpenListNotTheFocusedOne)
{
    screen_fixture screen;
    testing::open_settings(screen);
    ASSERT_TRUE(screen.stage->press_key("Tab"));
    platform::drop_down_list* language = list_named(screen, "btn_language");
    platform::drop_down_list* unit = list_named(screen, "btn_AnglesFormat");
    ASSERT_EQ(screen.stage->focused(), language);
    ASSERT_TRUE(screen.stage->tap(*unit));
    ASSERT_TRUE(unit->is_open());
    ASSERT_TRUE(screen.stage->press_key("Escape"));
    EXPECT_FALSE(unit->is_open());
    EXPECT_FALSE(language->is_open());
    EXPECT_EQ(screen.stage->focused(), language);
}

// With no list open, Escape is no way out: in both views the screen stays,
// nothing is stored and no data file is written.
TEST(EscapeOnSettingsKeys, DoesNothingWithNoListOpen)
{
    for (const bool about : {false, true}) {
        SCOPED_TRACE(about ? "about view" : "settings view");
        screen_fixture screen;
        testing::open_settings(screen);
        if (about) {
            ASSERT_TRUE(screen.stage->tap("btn_about"));
        }
        const std::string file = testing::data_file(screen);
        const QImage before = screen.picture();
        ASSERT_TRUE(screen.stage->press_key("Escape"));
        EXPECT_EQ(screen.doc->device.mg_current_screen, 1);
        EXPECT_EQ(screen.doc->display.mg_about, about);
        EXPECT_EQ(testing::data_file(screen), file);
        EXPECT_TRUE(screen.picture() == before);
    }
}

}  // namespace
}  // namespace quilvane
