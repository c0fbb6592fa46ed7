// Tearing the calculator screen down and building it again: after a resize
// or a rotation the same state comes back in the new layout, the results web
// view is the same object, and a tear-down is safe to repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {
using testing::on_stage;
using testing::open_panel;
using testing::type_into;
using testing::value_field;

using testing::screen_fixture;
using testing::sized;

// Names and boxes of everything on the stage, in z-order.
std::vector<std::string> listing(const platform::stage& stage)
{
    std::vector<std::string> out;
    for (const platform::object_info& o : stage.objects())
        out.push_back(o.field + " " + o.name + " " + std::to_string(o.x) + "," + std::to_string(o.y) + " " +
                      std::to_string(o.width) + "x" + std::to_string(o.height) + (o.visible ? " shown" : " hidden") +
                      " '" + o.text + "' '" + o.label + "'");
    return out;
}

TEST(Rebuild, KeepsTheWebViewAndItsDocument)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    const calculator_screen& ui = *screen.screen;
    ASSERT_TRUE(testing::solve(screen, {{0, "3"}, {1, "4"}}));
    const std::string document = ui.results_panel().html;
    ASSERT_NE(document.find("Area : 6"), std::string::npos);

    screen.stage->turn();
    EXPECT_EQ(doc.device.mg_orientation, 1);
    EXPECT_EQ(ui.results_panel().html, document);
    EXPECT_FALSE(ui.results_panel().on_screen) << "the fields view has no panel";
}

TEST(Rebuild, ARotationWithThePanelUpShowsItAtTheNewRectangle)
{
    screen_fixture screen;
    open_panel(screen);
    ASSERT_TRUE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(testing::results_view(screen)->viewport().width, 410);
    EXPECT_TRUE(screen.shown("show_hide"));
    EXPECT_TRUE(screen.shown("btn_clearhistory"));

    screen.stage->turn();
    ASSERT_TRUE(screen.screen->results_panel().on_screen);
    const platform::rect panel = testing::results_view(screen)->viewport();
    const auto mode0 = screen.shown("btn_format_0");
    const auto bar = screen.shown("show_hide");
    ASSERT_TRUE(mode0);
    ASSERT_TRUE(bar);
    EXPECT_EQ(panel.x, 0);
    EXPECT_EQ(panel.width, 640);
    EXPECT_EQ(panel.y, mode0->y + mode0->height + 10);
    EXPECT_EQ(panel.y + panel.height, bar->y - 2);
    // Fields 6 and 7 and the figure give way to the panel.
    EXPECT_FALSE(screen.shown("field_6_0"));
    EXPECT_FALSE(screen.shown("m_Triangle"));
}

TEST(Rebuild, ARotationKeepsValuesSelectionAndKeypad)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    screen_layout& lay = *screen.layout;
    type_into(screen, 0, "5");
    type_into(screen, 1, "12");
    ASSERT_EQ(doc.solving.mga_filledin[0], 2);
    ASSERT_TRUE(doc.display.mg_keyboard);

    for (int turn = 0; turn < 2; ++turn) {
        screen.stage->turn();
        SCOPED_TRACE(doc.device.mg_orientation == 1 ? "landscape" : "portrait");
        EXPECT_EQ(screen.shown("field_1_0")->text, "12");
        EXPECT_EQ(screen.shown("field_0_0")->text, "5");
        EXPECT_EQ(doc.solving.mg_selected_index1, 1);
        EXPECT_TRUE(doc.display.mg_keyboard);
        EXPECT_TRUE(screen.shown("7"));
        // The empty inputs wait for the solver once two values are known.
        EXPECT_FALSE(value_field(screen, 2)->selectable());
        EXPECT_TRUE(value_field(screen, 1)->selectable());
        // The selected field keeps the thick frame: 4 against 2 design units.
        const auto frame0 = screen.shown("rect_0_0");
        const auto frame1 = screen.shown("rect_1_0");
        ASSERT_TRUE(frame0 && frame1);
        EXPECT_NEAR(frame1->width - frame0->width, lay.recalculate(4, scale_axis::horizontal, true) - lay.recalculate(2, scale_axis::horizontal, true), 1e-6);
    }
}

TEST(Rebuild, TheSameSizeAgainRebuildsNothing)
{
    screen_fixture screen;
    const platform::text_field* field = value_field(screen, 0);
    const std::vector<std::string> before = listing(*screen.stage);
    screen.stage->resize(410, 640);
    EXPECT_EQ(value_field(screen, 0), field);
    EXPECT_EQ(listing(*screen.stage), before);
}

TEST(Rebuild, TearDownIsSafeToRepeatAndTheRebuildIsTheSameScreen)
{
    for (const auto& [w, h, mode, input_mode] :
         {std::tuple{410, 640, 0, 0}, std::tuple{640, 410, 1, 1}, std::tuple{410, 640, 1, 1}}) {
        screen_fixture screen(sized(w, h, mode, input_mode));
        // As the screen layout tears the screen down and builds it again.
        layout_target& ui = *screen.screen;
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<std::string> before = listing(*screen.stage);
        ASSERT_GT(before.size(), 40u);

        ui.tear_down();
        EXPECT_TRUE(screen.stage->objects().empty());
        EXPECT_TRUE(screen.doc->resize_handler_attached()) << "the resize handler comes back";
        ui.tear_down();
        EXPECT_TRUE(screen.stage->objects().empty());

        ui.build(false);
        EXPECT_EQ(listing(*screen.stage), before);
    }
}

TEST(Rebuild, AModeSwitchRenewsTheWorkingAreaAndLeavesTheRest)
{
    // A mode button tears the working area down and builds it again in the
    // other mode: nothing of the old one stays beside the new, and the rest
    // is untouched.
    screen_fixture screen(sized(410, 640, 1, 0));
    const char* const working_area[] = {"field_0_0", "title_0_0", "rect_0_0", "btn_format_0", "btn_format_text_0",
                                        "m_Triangle", "angle_0", "side_2"};
    const char* const kept[] = {"btn_info", "btn_history", "r_white", "btn_bg"};
    for (const char* next : {"btn_format_0", "btn_format_1"}) {
        SCOPED_TRACE(next);
        std::vector<const platform::display_object*> old_kept;
        for (const char* name : kept)
            old_kept.push_back(screen.stage->find(name));
        ASSERT_TRUE(screen.stage->tap(next));

        const std::vector<platform::object_info> now = screen.stage->objects();
        for (const char* name : working_area)
            EXPECT_EQ(std::count_if(now.begin(), now.end(), [name](const platform::object_info& o) { return o.name == name; }), 1)
                << name;
        for (std::size_t i = 0; i < std::size(kept); ++i)
            EXPECT_EQ(screen.stage->find(kept[i]), old_kept[i]) << kept[i];
    }
    EXPECT_EQ(screen.doc->solving.mg_format, 1);
    EXPECT_TRUE(screen.shown("field_5_0"));
    EXPECT_TRUE(screen.shown("side_2"));
}

TEST(Rebuild, AHandlerMayRebuildTheControlItRunsOn)
{
    // A mode button's tap tears the working area, the button included, down
    // and builds it again; the tapped button outlives its own rebuild (the
    // sanitizer build sees a use after it went).
    screen_fixture screen;
    ASSERT_TRUE(screen.stage->tap("btn_format_1"));
    EXPECT_EQ(screen.doc->solving.mg_format, 1);
    EXPECT_TRUE(screen.shown("btn_format_1"));
    EXPECT_TRUE(screen.stage->tap("btn_format_0")) << "the new buttons take taps";
    EXPECT_EQ(screen.doc->solving.mg_format, 0);
}

TEST(Rebuild, AHandlerMayRebuildTheWholeScreenItRunsOn)
{
    // A whole rebuild from a tap keeps the tapped control alive until the
    // next build, as a rebuild of the working area does.
    screen_fixture screen;
    layout_target& ui = *screen.screen;
    std::string seen;
    on_stage<platform::push_button>(*screen.stage, "btn_info")->on_click([&](platform::display_object& button) {
        ui.tear_down();
        ui.build(false);
        seen = button.name();
    });
    ASSERT_TRUE(screen.stage->tap("btn_info"));
    EXPECT_EQ(seen, "btn_info");
    EXPECT_TRUE(screen.shown("btn_info"));
    EXPECT_TRUE(screen.shown("field_0_0"));
}

}  // namespace
}  // namespace quilvane

namespace quilvane {
namespace {
using testing::run_steps;
using testing::screen_fixture;

// The panel up, as a user gets it there, and turned: it comes back with the
// text it showed. A rejected input's message is in list mode as the history
// is, and the rebuild must not put the history list in its place.
struct panel_case {
    const char* name;
    int mode;
    std::vector<std::string> steps;
    const char* shown;  // a piece of the text the panel shows
};

const panel_case panel_cases[] = {
    {"TooFewValues", 0, {"tap field_0_0", "type 3", "key ="}, "Please fill in all necessary values"},
    {"NoTriangle",
     1,
     {"tap field_0_0", "type 1", "tap field_1_0", "type 10", "tap field_3_0", "type 30", "key ="},
     "No triangle exists with these values"},
    {"HistoryList", 0, {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key =", "tap btn_history"}, "Area : 6"},
};

void PrintTo(const panel_case& c, std::ostream* out) { *out << c.name; }

class PanelTurn : public ::testing::TestWithParam<panel_case> {};

TEST_P(PanelTurn, ComesBackWithTheTextItShowed)
{
    const panel_case& c = GetParam();
    screen_fixture screen(testing::sized(410, 640, c.mode));
    run_steps(screen, c.steps);
    const calculator_screen& ui = *screen.screen;
    ASSERT_TRUE(ui.results_panel().on_screen);
    const std::string shown = ui.results_panel().html;
    ASSERT_NE(shown.find(c.shown), std::string::npos) << shown;
    const QImage before = screen.picture();

    screen.stage->turn();
    ASSERT_TRUE(ui.results_panel().on_screen);
    EXPECT_EQ(ui.results_panel().html, shown);

    screen.stage->turn();
    ASSERT_TRUE(ui.results_panel().on_screen);
    EXPECT_EQ(ui.results_panel().html, shown);
    EXPECT_TRUE(screen.picture() == before) << "the screen is not as it was before the turns";
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTurn, ::testing::ValuesIn(panel_cases), test_support::case_names(&panel_case::name));

}  // namespace
}  // namespace quilvane
