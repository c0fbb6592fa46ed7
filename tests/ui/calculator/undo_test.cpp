// Undo on the real screen: the last "C" or "CE" comes back, with texts,
// flags and filled count, once; the list keeps the snapshot and every other
// command drops it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {

using testing::run_steps;
using testing::screen_fixture;
using testing::solve;
using testing::tap;
using testing::type_into;
using testing::view_shown;

struct field_state {
    std::string text;
    bool selectable;
    friend bool operator==(const field_state&, const field_state&) = default;
    friend void PrintTo(const field_state& f, std::ostream* os) { *os << '"' << f.text << "\" " << f.selectable; }
};

// What undo restores, as the screen and the table hold it.
struct fields_snapshot {
    std::vector<field_state> fields;
    coefficient_row row;
    int filled;
    friend bool operator==(const fields_snapshot&, const fields_snapshot&) = default;
    friend void PrintTo(const fields_snapshot& s, std::ostream* os)
    {
        *os << "filled " << s.filled << ":";
        for (const field_state& f : s.fields)
            *os << " \"" << f.text << "\"" << (f.selectable ? "" : "(fixed)");
    }
};

fields_snapshot snapshot_of(const screen_fixture& screen)
{
    fields_snapshot s{{}, screen.doc->solving.ma_mg_Coefficients[0], screen.doc->solving.mga_filledin[0]};
    for (const auto* f : testing::array_on_stage<platform::text_field>(*screen.stage, "ma_textFields", 8))
        s.fields.push_back(f ? field_state{f->text(), f->selectable()} : field_state{"(not on the screen)", false});
    return s;
}

bool undo_enabled(const screen_fixture& screen)
{
    const auto o = screen.shown("btn_undo");
    return o && o->enabled;
}

struct undo_case {
    const char* name;
    std::vector<std::string> steps;  // then undo, where it is enabled
    // The step whose clearing undo takes back: the fields as they were just
    // before it come back. None: undo is disabled.
    std::optional<std::size_t> clearing;
    int selected = 0;  // the selection after undo
    friend void PrintTo(const undo_case& c, std::ostream* os) { *os << c.name; }
};

class UndoAfter : public ::testing::TestWithParam<undo_case> {};

// From a history of one solve and the values 5 and 4 typed into the first
// two fields (the others waiting for the solver), field 0 selected.
TEST_P(UndoAfter, BringsBackTheLastClearingOnce)
{
    const undo_case& c = GetParam();
    screen_fixture screen;
    document_class& doc = *screen.doc;
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    type_into(screen, 0, "5");
    ASSERT_FALSE(undo_enabled(screen));
    const fields_snapshot start = snapshot_of(screen);
    ASSERT_EQ(start.fields[0], (field_state{"5", true}));
    ASSERT_EQ(start.fields[2], (field_state{"", false}));
    ASSERT_EQ(start.filled, 2);

    std::optional<fields_snapshot> cleared;
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        if (c.clearing == k)
            cleared = snapshot_of(screen);
        run_steps(screen, {c.steps[k]});
    }
    ASSERT_FALSE(::testing::Test::HasFailure());

    EXPECT_EQ(undo_enabled(screen), c.clearing.has_value());
    EXPECT_EQ(doc.hist.has_undo_snapshot(), c.clearing.has_value());
    if (!cleared)
        return;
    ASSERT_TRUE(tap(screen, "btn_undo"));
    EXPECT_EQ(snapshot_of(screen), *cleared);
    EXPECT_EQ(view_shown(screen), "keypad");
    EXPECT_EQ(doc.solving.mg_selected_index1, c.selected);
    EXPECT_EQ(doc.solving.mg_result, "");
    // A single step: the button is off, and the snapshot gone.
    EXPECT_FALSE(undo_enabled(screen));
    EXPECT_TRUE(doc.hist.mg_undo.is_fresh());
}

constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoAfter,
    ::testing::Values(undo_case{"C", {"key C"}, 0},
                      undo_case{"C_with_the_keypad_closed", {"key C", "tap btn_bg"}, 0, -1},
                      undo_case{"C_C", {"key C", "key C"}, 1},
                      undo_case{"C_then_the_list_opened_and_closed", {"key C", "tap btn_history", "tap btn_history"}, 0},
                      undo_case{"C_then_undo_from_the_list", {"key C", "tap btn_history"}, 0},
                      undo_case{"CE", {"key CE"}, 0},
                      undo_case{"CE_on_an_empty_field_keeps_the_older_snapshot", {"key C", "key CE"}, 0},
                      // Past the length limit a digit is ignored as a whole, drop included.
                      undo_case{"CE_then_a_digit_over_the_limit",
                                {"tap field_1_0", "type 234567", "tap field_0_0", "key CE", "tap field_1_0", "key 8"},
                                3,
                                1},
                      undo_case{"C_then_a_digit", {"key C", "key 7"}, none},
                      undo_case{"C_then_back", {"key C", "tap btn_back"}, none},
                      undo_case{"C_then_a_mode_button", {"key C", "tap btn_format_1"}, none},
                      undo_case{"C_then_clear_history", {"key C", "tap btn_history", "tap btn_clearhistory"}, none}),
    test_support::case_names(&undo_case::name));

TEST(Undo, OfCEBringsThePeriodKeyStateBackWithTheText)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    run_steps(screen, {"tap field_0_0", "type 1.5", "key CE", "tap btn_undo"});
    EXPECT_EQ(testing::field_text(screen, 0), "1.5");
    EXPECT_EQ(doc.solving.mga_filledin[0], 1);
    // A second period would make the value unreadable: the key stays off.
    EXPECT_TRUE(doc.solving.mg_period);
    run_steps(screen, {"!key ."});
    run_steps(screen, {"key 2"});
    EXPECT_EQ(testing::field_text(screen, 0), "1.52");
}

}  // namespace
}  // namespace quilvane
