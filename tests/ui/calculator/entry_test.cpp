// Entering the calculator screen: the state it resets and keeps, and a
// surface too small to lay out.

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

TEST(EnterCalculatorScreen, ResetsTheViewsAndMovesASolutionToTheReSolve)
{
    screen_fixture screen({}, [](document_class& doc) {
        doc.precision.mg_DP_max = 3;
        doc.solving.mg_is_solved = true;
        doc.display.mg_ishistory = true;
        doc.display.mg_keyboard = true;  // with no field selected the keypad stays down
        doc.solving.m_result = "old";
    });
    const document_class& doc = *screen.doc;
    const screen_layout& lay = *screen.layout;
    EXPECT_TRUE(doc.device.mg_done);
    EXPECT_EQ(doc.precision.mg_round, 10000000);
    EXPECT_EQ(doc.precision.mg_DP_round, 1000);
    EXPECT_EQ(doc.precision.m_DP_max, 3);
    // The build ran the silent re-solve; with no values it fails and shows nothing.
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_FALSE(doc.solving.mg_is_solved);
    EXPECT_FALSE(doc.display.mg_ishistory);
    EXPECT_FALSE(doc.display.mg_keyboard);
    EXPECT_TRUE(doc.solving.m_result.empty());
    EXPECT_FALSE(screen.shown("7"));
    EXPECT_FALSE(lay.mg_resizing);
    EXPECT_TRUE(lay.mga_stack.empty());
    EXPECT_TRUE(screen.stage->touch_points());
}

TEST(EnterCalculatorScreen, ASelectedFieldComesBackWithTheKeypad)
{
    screen_fixture screen(sized(640, 410), [](document_class& doc) {
        doc.precision.mg_DP_max = 0;
        doc.solving.mg_selected_index1 = 4;
        doc.display.mg_keyboard = true;
    });
    const document_class& doc = *screen.doc;
    EXPECT_EQ(doc.precision.mg_DP_round, 1);
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_TRUE(screen.shown("7"));
    EXPECT_FALSE(screen.shown("field_6_0")) << "the keypad view hides perimeter and area";
    EXPECT_EQ(doc.device.mg_orientation, 1);
}

TEST(EnterCalculatorScreen, ASurfaceTooSmallBuildsOnTheNextResize)
{
    // 100 pixels lay nothing out; after about 2 seconds of retries the entry
    // gives up instead of freezing, and the next resize event builds.
    screen_fixture screen(sized(100, 640));
    document_class& doc = *screen.doc;
    screen_layout& lay = *screen.layout;
    EXPECT_FALSE(doc.device.mg_done);
    EXPECT_TRUE(screen.stage->objects().empty());
    EXPECT_TRUE(lay.mga_stack.empty());
    EXPECT_FALSE(lay.mg_resizing);
    EXPECT_TRUE(doc.resize_handler_attached());

    screen.stage->resize(101, 640);
    EXPECT_TRUE(doc.device.mg_done);
    EXPECT_TRUE(screen.shown("field_0_0"));
    EXPECT_EQ(doc.device.mg_screen_width, 101);
}

TEST(EnterCalculatorScreen, ASurfaceThatComesLaterBuildsOnItsFirstResize)
{
    // No surface yet (a window of no size): the entry waits about 2 seconds,
    // takes the state over and leaves the build to the surface's first resize.
    screen_fixture screen(sized(0, 0), [](document_class& doc) { doc.solving.mg_is_solved = true; });
    document_class& doc = *screen.doc;
    screen_layout& lay = *screen.layout;
    EXPECT_FALSE(doc.device.mg_done);
    EXPECT_TRUE(screen.stage->objects().empty());
    EXPECT_TRUE(doc.solving.m_recalculate) << "the shown solution still waits for its re-solve";
    EXPECT_FALSE(doc.solving.mg_is_solved);
    EXPECT_TRUE(lay.mga_stack.empty());
    ASSERT_TRUE(doc.resize_handler_attached());

    screen.stage->resize(410, 640);
    EXPECT_TRUE(doc.device.mg_done);
    EXPECT_TRUE(screen.shown("field_0_0"));
    EXPECT_TRUE(screen.shown("btn_info"));
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_EQ(doc.device.mg_screen_width, 410);
    EXPECT_EQ(doc.device.mg_screen_height, 640);
}

}  // namespace
}  // namespace quilvane
