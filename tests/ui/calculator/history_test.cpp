// The history on the real screen: the toolbar's enabling as solves, back and
// forward move the position, the list in the panel, clearing it, entries
// shown in their own mode and unit, and entries read from the data file.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "results/palette.h"
#include "storage/data_file.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {
using testing::field_text;
using testing::value_field;

using testing::screen_fixture;
using testing::sized;
using testing::solve;
using testing::tap;
using testing::type_into;

// Follows an angle shown in degrees, as in "36.87" + deg; angles in radians end in " rad" instead.
// Written as bytes, so the comparison does not depend on how this source is encoded.
const std::string deg = "\xCB\x9A";

// Compared as a whole, so one expectation covers all four buttons. PrintTo is found by GoogleTest
// through the argument's type and names each flag in a failure message.
struct toolbar_state {
    bool history, back, forward, undo;
    friend bool operator==(const toolbar_state&, const toolbar_state&) = default;
    friend void PrintTo(const toolbar_state& t, std::ostream* os)
    {
        *os << "history " << t.history << ", back " << t.back << ", forward " << t.forward << ", undo " << t.undo;
    }
};

toolbar_state toolbar_of(const screen_fixture& screen)
{
    // A button that is not on view counts as disabled, so a false flag does not tell the two cases
    // apart.
    auto enabled = [&](const char* name) {
        const auto o = screen.shown(name);
        return o && o->enabled;
    };
    // The order must match the members of toolbar_state: all four are bool, so a swap would
    // compile and compare the wrong buttons.
    return {enabled("btn_history"), enabled("btn_back"), enabled("btn_forward"), enabled("btn_undo")};
}

// One step of a walk and what the screen shows after it.
struct step {
    const char* what;
    // Runs first; the members below are what the screen must show once it has returned.
    std::function<void(screen_fixture&)> act;
    toolbar_state toolbar;
    // The expected mg_h_postion: after a solve it equals the number of entries, one past the
    // newest, and after a step back or forward it is the index of the entry shown.
    int position;
    const char* field_0;  // the height shown
    bool email2;  // the single-result e-mail button on view
};

// The steps of a walk share one screen, so each starts from the state the one before it left. Only
// the name is printed, as a std::function has no readable form.
struct walk {
    const char* name;
    std::vector<step> steps;
    friend void PrintTo(const walk& w, std::ostream* os) { *os << w.name; }
};

// Solves with the given height in field 0 and always 4 in field 1, so the height alone tells the
// entries apart. The pointer is captured, not the text: pass a string literal, which outlives the
// step.
std::function<void(screen_fixture&)> solving(const char* height)
{
    return [height](screen_fixture& s) { ASSERT_TRUE(solve(s, {{0, height}, {1, "4"}})); };
}

// The ASSERT leaves only this lambda, not the test; HistoryWalk checks for a fatal failure after
// each step for that reason.
std::function<void(screen_fixture&)> tapping(const char* name)
{
    return [name](screen_fixture& s) { ASSERT_TRUE(tap(s, name)) << name; };
}

// Types without solving, which is how a walk makes the shown solution stale.
std::function<void(screen_fixture&)> typing(const char* height)
{
    return [height](screen_fixture& s) { type_into(s, 0, height); };
}

class HistoryWalk : public ::testing::TestWithParam<walk> {};

TEST_P(HistoryWalk, MovesThePositionAndEnablesTheToolbar)
{
    screen_fixture screen(sized(410, 640));
    // A new screen starts with position -1, while clearing the history leaves 0 (see
    // HistoryClear); both have the whole toolbar disabled.
    EXPECT_EQ(toolbar_of(screen), (toolbar_state{false, false, false, false}));
    EXPECT_EQ(screen.doc->hist.mg_h_postion, -1);
    for (const step& s : GetParam().steps) {
        SCOPED_TRACE(s.what);
        s.act(screen);
        // Stops the walk when a step could not be carried out, since every later expectation
        // builds on it.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(toolbar_of(screen), s.toolbar);
        EXPECT_EQ(screen.doc->hist.mg_h_postion, s.position);
        EXPECT_EQ(field_text(screen, 0), s.field_0);
        // False covers two cases: no "email" object on view, or one that belongs to a field other
        // than btn_email2.
        EXPECT_EQ(screen.shown("email").has_value() && screen.shown("email")->field == "btn_email2", s.email2);
    }
}

// After three solves the position is 3, and the first back goes to 2, which is the third solve
// itself and not the second. Index 2 is the newest, so forward stays disabled there; a further
// back to 1 shows "6" and enables it, and index 0 disables back. A solve made while browsing at 0
// with two entries is appended, so the position jumps to 3.
INSTANTIATE_TEST_SUITE_P(
    Walks, HistoryWalk,
    ::testing::Values(
        walk{"first_solve",
             {
                 {"the first solve: back would show it again", solving("3"), {true, false, false, false}, 1, "3", true},
                 {"a field change ends the fresh solution", typing("5"), {true, true, false, false}, 1, "5", false},
                 {"back shows the only entry", tapping("btn_back"), {true, false, false, false}, 0, "3", true},
             }},
        walk{"three_solves",
             {
                 {"first", solving("3"), {true, false, false, false}, 1, "3", true},
                 {"second", solving("6"), {true, true, false, false}, 2, "6", true},
                 {"third", solving("9"), {true, true, false, false}, 3, "9", true},
                 {"back: the third solve", tapping("btn_back"), {true, true, false, false}, 2, "9", true},
                 {"back: the second", tapping("btn_back"), {true, true, true, false}, 1, "6", true},
                 {"a turn builds the screen anew", [](screen_fixture& s) { s.stage->turn(); }, {true, true, true, false}, 1, "6", true},
                 {"forward: the third again", tapping("btn_forward"), {true, true, false, false}, 2, "9", true},
                 {"back", tapping("btn_back"), {true, true, true, false}, 1, "6", true},
                 {"back: the oldest", tapping("btn_back"), {true, false, true, false}, 0, "3", true},
                 {"forward", tapping("btn_forward"), {true, true, true, false}, 1, "6", true},
             }},
        walk{"solve_after_browsing",
             {
                 {"first", solving("3"), {true, false, false, false}, 1, "3", true},
                 {"second", solving("6"), {true, true, false, false}, 2, "6", true},
                 {"back", tapping("btn_back"), {true, true, false, false}, 1, "6", true},
                 {"back", tapping("btn_back"), {true, false, true, false}, 0, "3", true},
                 {"a solve goes past the newest", solving("7"), {true, true, false, false}, 3, "7", true},
                 {"back shows it", tapping("btn_back"), {true, true, false, false}, 2, "7", true},
             }}),
    test_support::case_names(&walk::name));

// The heights of the results in a text, in order ("Height(h) : 12<br>...").
std::vector<int> heights_in(const std::string& text, const std::string& line_break)
{
    std::vector<int> found;
    const std::string title = "Height(h) : ";
    // Searching on from at + 1 steps past the title just found; without it the loop would find the
    // same one for ever.
    for (std::size_t at = text.find(title); at != std::string::npos; at = text.find(title, at + 1)) {
        const std::size_t end = text.find(line_break, at);
        // The title has 12 characters, so in "Height(h) : 12<br>" the break is found at 14 and 14
        // - 0 - 12 leaves the two characters "12". Heights must be whole numbers: stoi would cut
        // "3.5" to 3 and throws where no number follows the title.
        found.push_back(std::stoi(text.substr(at + title.size(), end - at - title.size())));
    }
    return found;
}

// The parameter is the number of solves. It must be at least 25, or the expected list would run
// down to zero and below.
class HistoryCap : public ::testing::TestWithParam<int> {};

TEST_P(HistoryCap, ListAndPanelHoldTheSameNewest25)
{
    // Each solve uses its own number as the height, so a height read back tells which solve an
    // entry came from.
    const int solves = GetParam();
    screen_fixture screen(sized(410, 640));
    document_class& doc = *screen.doc;
    for (int k = 1; k <= solves; ++k)
        ASSERT_TRUE(solve(screen, {{0, std::to_string(k)}, {1, "100"}})) << k;

    ASSERT_EQ(doc.hist.mg_history_count, 25);
    ASSERT_EQ(doc.hist.ma_mg_history.size(), 25u);
    // The position stops at the number of entries kept and does not go on counting solves.
    EXPECT_EQ(doc.hist.mg_h_postion, 25);
    std::vector<int> oldest_first;
    for (const history& e : doc.hist.ma_mg_history)
        oldest_first.push_back(std::stoi(e.ma_mg_Coefficients[0].value));
    // With 27 solves this runs from 27 down to 3, so solves 1 and 2 must be gone; with 26 it ends
    // at 2.
    std::vector<int> newest_first;
    for (int k = solves; k > solves - 25; --k)
        newest_first.push_back(k);
    // The entries are kept oldest first while the text runs newest first, hence the reversed
    // range. Both have to drop the same old solves, or the list and the panel would disagree.
    EXPECT_EQ(oldest_first, std::vector<int>(newest_first.rbegin(), newest_first.rend()));
    EXPECT_EQ(heights_in(doc.hist.mg_history, "<br>"), newest_first);
    // Dropping old results from the text must cut at the end of an entry, so that the last one
    // kept still has its delimiter.
    EXPECT_TRUE(doc.hist.mg_history.ends_with(doc.hist.mg_delimiter));

    // The list in the panel: the same results, newest first.
    ASSERT_TRUE(tap(screen, "btn_history"));
    EXPECT_TRUE(screen.screen->results_panel().on_screen);
    // The panel separates lines with a newline where the stored text has "<br>".
    EXPECT_EQ(heights_in(results_text(screen), "\n"), newest_first);
}

// One and two solves beyond the 25 kept, so the oldest entry is dropped once and then a second
// time.
INSTANTIATE_TEST_SUITE_P(Solves, HistoryCap, ::testing::Values(26, 27),
                         test_support::case_names([](int n) { return std::to_string(n) + " solves"; }));

TEST(HistoryList, OpensNewestFirstKeepingTheSelectionAndClosesToTheKeypad)
{
    screen_fixture screen(sized(410, 640));
    document_class& doc = *screen.doc;
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(solve(screen, {{0, "6"}, {1, "8"}}));
    ASSERT_TRUE(tap(screen, "field_1_0"));
    // Makes sure the second field is selected, so that the checks on the index below show it being
    // kept and not a value it had by chance.
    ASSERT_EQ(doc.solving.mg_selected_index1, 1);

    ASSERT_TRUE(tap(screen, "btn_history"));
    EXPECT_TRUE(doc.display.mg_ishistory);
    EXPECT_FALSE(doc.display.mg_keyboard);
    EXPECT_EQ(doc.solving.mg_selected_index1, 1);
    EXPECT_TRUE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(heights_in(results_text(screen), "\n"), (std::vector<int>{6, 3}));
    EXPECT_TRUE(screen.shown("btn_clearhistory"));
    EXPECT_TRUE(screen.shown("show_hide"));
    EXPECT_FALSE(screen.shown("field_6_0"));

    // The same button closes the list; the keypad returns with the selection as it was before
    // opening.
    ASSERT_TRUE(tap(screen, "btn_history"));
    EXPECT_FALSE(doc.display.mg_ishistory);
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_EQ(doc.solving.mg_selected_index1, 1);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_TRUE(screen.shown("="));
}

TEST(HistoryClear, FromTheListEmptiesEverythingAndTheNextSolveStartsAt1)
{
    screen_fixture screen(sized(410, 640));
    document_class& doc = *screen.doc;
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(solve(screen, {{0, "6"}, {1, "4"}}));
    ASSERT_TRUE(tap(screen, "btn_history"));
    ASSERT_TRUE(screen.screen->results_panel().on_screen);

    ASSERT_TRUE(tap(screen, "btn_clearhistory"));
    // The text, the entries, their count and the position are separate pieces of state and must be
    // reset together; a position left at 2 would point past an empty list.
    EXPECT_EQ(doc.hist.mg_history, "");
    EXPECT_TRUE(doc.hist.ma_mg_history.empty());
    EXPECT_EQ(doc.hist.mg_history_count, 0);
    EXPECT_EQ(doc.hist.mg_h_postion, 0);
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_FALSE(doc.display.mg_ishistory);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_FALSE(screen.shown("btn_clearhistory"));
    EXPECT_EQ(toolbar_of(screen), (toolbar_state{false, false, false, false}));

    ASSERT_TRUE(solve(screen, {{0, "5"}, {1, "4"}}));
    EXPECT_EQ(doc.hist.mg_history_count, 1);
    EXPECT_EQ(doc.hist.mg_h_postion, 1);
}

TEST(HistoryEntry, SolvedInRadiansShowsInRadiansAndTheUnitStays)
{
    // A general triangle in radians, then the right triangle in degrees.
    screen_fixture screen(sized(410, 640, 1, 0), [](document_class& d) { d.solving.mg_format2 = 1; });
    // In this test mg_format 1 is the general triangle and 0 the right one, while mg_format2 1 is
    // radians and 0 degrees.
    document_class& doc = *screen.doc;
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}, {2, "5"}}));
    ASSERT_TRUE(tap(screen, "btn_format_0"));
    testing::open_settings(screen);
    testing::choose(screen, "btn_AnglesFormat", "0");
    ASSERT_TRUE(tap(screen, "btn_ok"));
    ASSERT_EQ(doc.solving.mg_format2, 0);
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    EXPECT_EQ(field_text(screen, 3), "36.87" + deg);

    // Two steps are needed: the position is 2 after two solves, the first back shows the right
    // triangle at 1, and the second reaches the radians entry at 0.
    ASSERT_TRUE(tap(screen, "btn_back"));
    ASSERT_TRUE(tap(screen, "btn_back"));
    EXPECT_EQ(doc.hist.mg_h_postion, 0);
    EXPECT_EQ(doc.solving.mg_format, 1);
    EXPECT_EQ(doc.solving.mg_format2, 1);
    EXPECT_EQ(doc.solving.mga_filledin[1], 3);
    // The three sides, the three angles, then perimeter and area. The angles are 36.87, 53.13 and
    // 90 degrees in radians, to two decimals; 3 + 4 + 5 gives 12 and 3 * 4 / 2 gives 6.
    const std::vector<std::string> shown = {"3", "4", "5", "0.64 rad", "0.93 rad", "1.57 rad", "12", "6"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(field_text(screen, i), shown[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(screen.shown("field_5_0"));  // gamma: the general triangle's fields
    EXPECT_FALSE(value_field(screen, 3)->selectable());

    // The settings keep radians: the settings screen shows them, OK stores them.
    testing::open_settings(screen);
    const auto* unit = dynamic_cast<const platform::drop_down_list*>(screen.stage->find("btn_AnglesFormat"));
    ASSERT_TRUE(unit && unit->selected_item());
    EXPECT_EQ(unit->selected_item()->data, "1");
    ASSERT_TRUE(tap(screen, "btn_ok"));
    // Read back from the stored file and not from the document, so this proves that OK wrote the
    // unit the entry brought with it.
    EXPECT_EQ(read_data_file(testing::data_file(screen)).mg_format2, 1);
    EXPECT_EQ(doc.solving.mg_format, 1);

    // Forward: back to the right triangle, and to degrees.
    ASSERT_TRUE(tap(screen, "btn_forward"));
    // Each entry carries its own mode and unit, so stepping forward undoes both changes without a
    // visit to the settings.
    EXPECT_EQ(doc.solving.mg_format, 0);
    EXPECT_EQ(doc.solving.mg_format2, 0);
    EXPECT_EQ(field_text(screen, 3), "36.87" + deg);
    EXPECT_FALSE(screen.shown("field_5_0"));
}

// A general triangle solved from its three sides, as an earlier run stored it.
std::string general_triangle_file()
{
    history entry;
    entry.mg_format = 1;
    entry.mg_filledin = 3;
    entry.mg_result = "Side a : 3<br>Side b : 4<br>Side c : 5<br><br>";
    const char* values[] = {"3", "4", "5", "36.87", "53.13", "90", "12", "6"};
    // The flag marks the first three values, the sides, as given and the rest as results; it has
    // to agree with mg_filledin, which is 3.
    for (std::size_t j = 0; j < 8; ++j)
        entry.ma_mg_Coefficients[j] = {values[j], j < 3};
    data_file_settings settings;
    return write_data_file(settings, {entry}, entry.mg_result + "<br>--------------------------");
}

TEST(HistoryEntry, ReadFromTheDataFileShowsAndSolvesAgainWhenEdited)
{
    // The file must be written before load_dat reads it. A failed ASSERT here leaves only the
    // lambda, and the check of the entry count below then ends the test.
    screen_fixture screen(sized(410, 640), [](document_class& d) {
        ASSERT_TRUE(d.runtime().write_file(data_file_name, general_triangle_file()));
        d.load_dat();
    });
    document_class& doc = *screen.doc;
    ASSERT_EQ(doc.hist.mg_history_count, 1);
    EXPECT_EQ(doc.hist.mg_h_postion, 1);
    // Back is enabled with a single entry here, unlike after a first solve, because a loaded entry
    // is not yet on the screen.
    EXPECT_EQ(toolbar_of(screen), (toolbar_state{true, true, false, false}));

    ASSERT_TRUE(tap(screen, "btn_back"));
    EXPECT_EQ(doc.solving.mg_format, 1);
    EXPECT_EQ(doc.solving.mga_filledin[1], 3);
    EXPECT_EQ(doc.solving.mg_LastKey, last_key::none);  // the file keeps no key state: recomputed with the frames
    EXPECT_EQ(field_text(screen, 2), "5");
    EXPECT_EQ(field_text(screen, 5), "90" + deg);
    EXPECT_TRUE(screen.shown("email"));

    // One side edited, and the triangle solves again.
    type_into(screen, 2, "6");
    // Sides 3, 4 and 6 still form a triangle, as 3 + 4 is more than 6. The solve must add a second
    // entry and leave the loaded one in place.
    ASSERT_EQ(testing::press_calculate(screen), 1) << doc.solving.mg_result;
    EXPECT_EQ(doc.hist.mg_history_count, 2);
    EXPECT_NE(doc.solving.mg_result.find("Side c : 6<br>"), std::string::npos) << doc.solving.mg_result;
}

// The toolbar glyphs as drawn: the most saturated-or-dark pixel inside each
// button, which is the glyph's own colour where it is not anti-aliased.
QColor glyph_colour(const QImage& image, const platform::object_info& o)
{
    QColor best(Qt::white);
    int best_distance = 0;
    for (int y = static_cast<int>(o.y); y < static_cast<int>(o.y + o.height); ++y) {
        for (int x = static_cast<int>(o.x); x < static_cast<int>(o.x + o.width); ++x) {
            const QColor c = image.pixelColor(x, y);
            // How far the pixel is from white: 0 for white, 765 for black, 165 for a grey of 200.
            // Anti-aliased edges blend towards a lighter ground and score lower, so the glyph's
            // solid pixels win.
            const int distance = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
            if (distance > best_distance) {
                best_distance = distance;
                best = c;
            }
        }
    }
    return best;
}

// The tolerance holds for each channel on its own: 0x80 against 0x98 differs by 24 and passes,
// against 0x99 it fails.
bool near(const QColor& a, std::uint32_t rgb, int tolerance = 24)
{
    const QColor b(QRgb(0xff000000u | rgb));
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ToolbarGlyphs : public ::testing::TestWithParam<int> {};

TEST_P(ToolbarGlyphs, TakeTheThemeDisabledColourUntilEnabled)
{
    testing::screen_setup setup = sized(410, 640);
    setup.theme = GetParam();
    screen_fixture screen(setup);
    const theme_colors& theme = theme_at(GetParam());
    const std::uint32_t disabled = platform::colour_of(theme.disabledtextcolor);
    const std::uint32_t enabled = platform::colour_of(theme.textcolor);
    const char* const buttons[] = {"btn_history", "btn_back", "btn_forward", "btn_undo"};

    QImage image = screen.picture();
    // Nothing is solved yet, so all four glyphs must have the disabled colour. The buttons have to
    // be on view, as shown() is dereferenced unchecked.
    for (const char* name : buttons) {
        const QColor c = glyph_colour(image, *screen.shown(name));
        EXPECT_TRUE(near(c, disabled)) << name << " " << c.name().toStdString();
    }

    // Two solves, since back stays disabled after the first one; this gives two enabled and two
    // disabled glyphs in the same picture.
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(solve(screen, {{0, "6"}, {1, "4"}}));
    image = screen.picture();
    for (const char* name : buttons) {
        const bool on = screen.shown(name)->enabled;
        // The state is checked before the colour, because the colour expected below is chosen from
        // it.
        EXPECT_EQ(on, std::string(name) == "btn_history" || std::string(name) == "btn_back") << name;
        const QColor c = glyph_colour(image, *screen.shown(name));
        EXPECT_TRUE(near(c, on ? enabled : disabled)) << name << " " << c.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ToolbarGlyphs, ::testing::Values(0, 2, 4, 6),
                         test_support::case_names([](int theme) { return "theme " + std::to_string(theme); }));

}  // namespace
}  // namespace quilvane
