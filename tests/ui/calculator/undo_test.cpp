// Undo on the real screen: the last clearing of the fields comes back, with
// texts, flags, filled count and key state, once; ":" keeps the snapshot and
// every other command drops it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::sized;
using testing::solve;
using testing::tap;
using testing::type_into;

const std::string deg = "\xCB\x9A";

struct field_state {
    std::string text;
    bool selectable;
    friend bool operator==(const field_state&, const field_state&) = default;
    friend void PrintTo(const field_state& f, std::ostream* os) { *os << '"' << f.text << "\" " << f.selectable; }
};

std::vector<field_state> fields_of(const screen_fixture& screen)
{
    std::vector<field_state> out;
    for (const auto& f : screen.screen->ma_textFields)
        out.push_back({f->text(), f->selectable()});
    return out;
}

bool undo_enabled(const screen_fixture& screen)
{
    const auto o = screen.shown("btn_undo");
    return o && o->enabled;
}

// The clear key as it treats the fields: a snapshot, then every field empty
// and open for input, the mode's count 0; the selection stays.
void clear_all(screen_fixture& screen)
{
    calculator_screen& ui = *screen.screen;
    document_class& doc = *screen.doc;
    doc.update_data_in();
    ui.take_undo_snapshot();
    for (auto& f : ui.ma_textFields)
        f->set_text("");
    doc.mg_LastKey = 0;
    doc.mg_period = false;
    for (coefficient& c : doc.ma_mg_Coefficients[static_cast<std::size_t>(doc.mg_format)])
        c = coefficient{};
    doc.mg_result.clear();
    doc.mga_filledin[static_cast<std::size_t>(doc.mg_format)] = 0;
    ui.update_frames(true);
    ui.update_show_hide_button();
    ui.update_buttons_view();
    ui.update_toolbar();
}

TEST(undo, brings_back_the_solved_fields_with_their_flags_once)
{
    screen_fixture screen(sized(410, 640));
    document_class& doc = *screen.doc;
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(tap(screen, "field_1_0"));
    const std::vector<field_state> before = fields_of(screen);
    ASSERT_EQ(before[3], (field_state{"36.87" + deg, false}));

    clear_all(screen);
    EXPECT_TRUE(undo_enabled(screen));
    ASSERT_TRUE(tap(screen, "btn_bg"));   // the keypad goes: undo must bring it back
    ASSERT_FALSE(doc.mg_keyboard);
    ASSERT_TRUE(tap(screen, "btn_undo"));

    EXPECT_EQ(fields_of(screen), before);
    EXPECT_EQ(doc.mga_filledin[0], 2);
    EXPECT_EQ(doc.ma_mg_Coefficients[0][3].value, "36.87" + deg);
    EXPECT_FALSE(doc.ma_mg_Coefficients[0][3].selectable);
    EXPECT_TRUE(doc.mg_keyboard);
    EXPECT_EQ(doc.mg_result, "");
    EXPECT_FALSE(undo_enabled(screen));
    EXPECT_TRUE(doc.mg_undo.is_fresh());
}

TEST(undo, keeps_the_selection_and_the_period_of_the_restored_text)
{
    screen_fixture screen(sized(410, 640));
    document_class& doc = *screen.doc;
    type_into(screen, 0, "1.5");
    ASSERT_TRUE(doc.mg_period);
    // The clear-entry key resets the key state before its snapshot.
    doc.mg_LastKey = 0;
    doc.mg_period = false;
    clear_all(screen);
    ASSERT_TRUE(tap(screen, "btn_undo"));

    EXPECT_EQ(doc.mg_selected_index1, 0);
    EXPECT_EQ(screen.screen->ma_textFields[0]->text(), "1.5");
    // A second period would make the value unreadable: the key stays off.
    EXPECT_TRUE(doc.mg_period);
    EXPECT_FALSE(screen.shown("15")->enabled);
}

struct between_case {
    const char* name;
    std::vector<const char*> taps;   // between the clearing and undo
    bool kept;
    friend void PrintTo(const between_case& c, std::ostream* os) { *os << c.name; }
};

class undo_after : public ::testing::TestWithParam<between_case> {};

TEST_P(undo_after, only_the_list_keeps_the_snapshot)
{
    const between_case& c = GetParam();
    screen_fixture screen(sized(410, 640));
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(solve(screen, {{0, "6"}, {1, "4"}}));
    type_into(screen, 0, "7");
    const std::vector<field_state> before = fields_of(screen);
    clear_all(screen);
    for (const char* name : c.taps)
        ASSERT_TRUE(tap(screen, name)) << name;

    EXPECT_EQ(undo_enabled(screen), c.kept);
    EXPECT_EQ(screen.doc->has_undo_snapshot(), c.kept);
    if (!c.kept)
        return;
    ASSERT_TRUE(tap(screen, "btn_undo"));
    EXPECT_EQ(fields_of(screen), before);
}

INSTANTIATE_TEST_SUITE_P(
    commands, undo_after,
    ::testing::Values(between_case{"nothing", {}, true},
                      between_case{"list_opened_and_closed", {"btn_history", "btn_history"}, true},
                      between_case{"list_opened", {"btn_history"}, true},
                      between_case{"back", {"btn_back"}, false},
                      between_case{"list_then_clear_history", {"btn_history", "btn_clearhistory"}, false}),
    [](const ::testing::TestParamInfo<between_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
