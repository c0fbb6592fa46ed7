// Trips to the settings screen and back with a solved triangle shown: the
// silent re-solve adds a history entry only when its result differs from the
// newest entry, so round trips that change nothing do not flood the history.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::sized;

// A list choice on the settings screen, or a tap when `list` is empty.
struct trip_step {
    std::string list;
    std::string what;  // the row's data, or the element to tap
};

struct trip_case {
    std::string label;
    std::vector<trip_step> steps;  // between the info button and OK
    int trips;
    int entries;  // after one solve and the trips
    friend void PrintTo(const trip_case& c, std::ostream* os) { *os << c.label; }
};

class SettingsRoundTrip : public ::testing::TestWithParam<trip_case> {};

TEST_P(SettingsRoundTrip, AddsAnEntryOnlyForAChangedResult)
{
    screen_fixture screen(sized(410, 640));
    testing::run_steps(screen, {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="});
    ASSERT_EQ(screen.doc->hist.mg_history_count, 1);
    for (int trip = 0; trip < GetParam().trips; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip + 1));
        testing::run_steps(screen, {"tap btn_info"});
        for (const trip_step& s : GetParam().steps) {
            if (s.list.empty())
                testing::run_steps(screen, {"tap " + s.what});
            else
                testing::choose(screen, s.list, s.what);
        }
        testing::run_steps(screen, {"tap btn_ok"});
        ASSERT_EQ(screen.doc->device.mg_current_screen, 0);
        EXPECT_TRUE(screen.doc->solving.mg_is_solved) << "solved again on return";
    }
    const document_class& doc = *screen.doc;
    EXPECT_EQ(doc.hist.mg_history_count, GetParam().entries);
    EXPECT_EQ(doc.hist.mg_h_postion, doc.hist.mg_history_count) << "past the newest, as after any solve";
    EXPECT_EQ(testing::field_text(screen, 2), "5");
    // The text holds as many results as the list, the newest first.
    std::size_t delimiters = 0;
    for (std::size_t at = doc.hist.mg_history.find(doc.hist.mg_delimiter); at != std::string::npos;
         at = doc.hist.mg_history.find(doc.hist.mg_delimiter, at + 1))
        ++delimiters;
    EXPECT_EQ(delimiters, static_cast<std::size_t>(doc.hist.mg_history_count));
    EXPECT_EQ(doc.hist.mg_history.find(doc.hist.ma_mg_history.back().mg_result), 0u);
    // Back would only show the solution on the screen again while it is the one entry.
    EXPECT_EQ(screen.shown("btn_back")->enabled, doc.hist.mg_history_count > 1);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, SettingsRoundTrip,
    ::testing::Values(trip_case{"ThreeTripsThatChangeNothing", {}, 3, 1},
                      trip_case{"TheAboutViewAndATheme", {{"", "btncolor_1_0"}, {"", "btn_about"}}, 2, 1},
                      trip_case{"NewDecimalPlacesThenNothing", {{"btn_DecimalPlaces", "4"}}, 3, 2},
                      trip_case{"Radians", {{"btn_AnglesFormat", "1"}}, 1, 2},
                      trip_case{"RadiansAndBackToDegrees",
                                {{"btn_AnglesFormat", "1"}, {"btn_AnglesFormat", "0"}},
                                1,
                                1},
                      trip_case{"GermanTitles", {{"btn_language", "3"}}, 2, 2}),
    quilvane::test_support::case_names(&trip_case::label));

}  // namespace
}  // namespace quilvane
