// Layout requests on the real screen (Qt offscreen): building at entry,
// rebuilding on a size or orientation change while keeping what was typed,
// the notched phone's safe area, screens too small to lay out, the guard and
// the queue; and, on a clock that runs fast, the bounded retries.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_steps.h"
#include "ui/calculator/keypad_table.h"
#include "ui/calculator/calculator_design.h"
#include "ui/settings/settings_design.h"
#include "ui/calculator/screen_rects.h"
#include "support/case_names.h"

namespace quilvane {
namespace {
using testing::on_stage;
using testing::value_field;

using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

// Finds the display object of the first value field. Tests keep the returned address and compare
// it after a request: a new address means the screen was rebuilt, the same one that nothing was
// touched. The old pointer may dangle after a rebuild, so compare it but never read through it.
const platform::display_object* field0(const screen_fixture& s) { return s.stage->find("field_0_0"); }

TEST(LayoutRequest, EntryBuildsTheScreenThroughOneRequest)
{
    // Building the fixture already runs the entry request, so the test only inspects what it left:
    // measured device fields, an empty queue, a free guard and an attached handler.
    screen_fixture s(sized(640, 410));
    const document_class& d = *s.doc;
    const screen_layout& lay = *s.layout;
    EXPECT_TRUE(d.device.mg_done);
    EXPECT_EQ(d.device.mg_orientation, 1);
    EXPECT_EQ(d.device.mg_screen_width, 640);
    EXPECT_EQ(d.device.mg_screen_height, 410);
    EXPECT_TRUE(lay.mga_stack.empty());
    EXPECT_FALSE(lay.mg_resizing);
    EXPECT_TRUE(d.resize_handler_attached());
    // The design canvas comes back one to one.
    EXPECT_EQ(lay.mgla_scene[0][1][row_mode_button_0], lay.mga_scene[0][1][row_mode_button_0]);
    // On 640 x 410 both font terms are 1, so the design size 32 comes back unchanged. The same
    // style on 410 x 640 would give 35.
    EXPECT_EQ(lay.mgl_style1_size, 32);
}

// What the screen draws agrees with the boxes the layout checks use.
TEST(LayoutRequest, ScreenDrawsTheDerivedBoxes)
{
    // The first two sizes scale positions one to one. 768 x 1024 stretches the axes differently,
    // 768/410 against 1024/640, so a box scaled on the wrong axis shows up there.
    for (const screen_setup& setup : {sized(410, 640, 1, 0), sized(640, 410, 0, 0), sized(768, 1024, 1, 1)}) {
        screen_fixture s(setup);
        const document_class& d = *s.doc;
        const screen_layout& lay = *s.layout;
        const screen_scale scale{d.device.mg_screen_width, d.device.mg_screen_height, d.device.mg_orientation};
        // The row set depends on both solving settings and on the orientation. Picking it any
        // other way would compare the drawn objects with rows meant for another variant.
        const field_rows& rows = lay.mgla_fields[field_variant(d.solving.mg_format, d.solving.mg_format3)][d.device.mg_orientation];
        // Objects whose field name matches nothing are skipped silently, so this count is what
        // proves that the loop compared something.
        int compared = 0;
        for (const platform::object_info& o : s.stage->objects()) {
            for (int i = 0; i < 8; ++i) {
                const std::string n = std::to_string(i);
                rect expected;
                if (o.field == "ma_textFields[" + n + "]")
                    expected = field_rect(rows[i]);
                else if (o.field == "ma_Titles[" + n + "]")
                    expected = caption_rect(rows[i], scale);
                else if (o.field == "ma_Rect[" + n + "]") {
                    // A shape's box takes in its outline: the frame's edge runs
                    // inside it, and no outline is wider than the thickest.
                    const rect drawn{static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(o.width),
                                     static_cast<int>(o.height)};
                    // A frame has no single expected box, so it is checked from both sides: it
                    // must cover the bare frame and stay within the frame plus the thickest
                    // outline.
                    EXPECT_TRUE(contains(drawn, frame_rect(rows[i])) && contains(frame_extent(rows[i], scale), drawn))
                        << setup.width << "x" << setup.height << " " << o.field;
                    ++compared;
                    continue;
                } else
                    continue;
                ++compared;
                EXPECT_EQ((rect{static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(o.width),
                                static_cast<int>(o.height)}),
                          expected)
                    << setup.width << "x" << setup.height << " " << o.field;
            }
        }
        EXPECT_GE(compared, 18) << "fields and captions found on the " << setup.width << "x" << setup.height << " screen";

        const usable_area area{d.device.mg_LEFT, d.device.mg_TOP, d.device.mg_screen_width, d.device.mg_screen_height};
        // The keypad height comes from the standard button table in design units, so it is scaled
        // on the vertical axis before the rectangle is placed in the usable area.
        const rect keypad = keypad_rect(area, scale.Y(make_buttons_standard()[d.solving.mg_format3][d.device.mg_orientation].height));
        const auto backing = s.stage->find_field("r_black");
        ASSERT_NE(backing, nullptr);
        const platform::object_info o = backing->info();
        EXPECT_EQ((rect{static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(o.width),
                        static_cast<int>(o.height)}),
                  keypad)
            << setup.width << "x" << setup.height << " keypad backing";

        // The results panel when the history list is up.
        testing::open_panel(s);
        // This has to stop the test on failure, because the results view is dereferenced on the
        // next line.
        ASSERT_TRUE(s.screen->results_panel().on_screen);
        const platform::object_info p = testing::results_view(s)->info();
        const std::vector<layout_row>& scene = lay.mgla_scene[0][d.device.mg_orientation];
        EXPECT_EQ((rect{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.width),
                        static_cast<int>(p.height)}),
                  panel_rect(area, scene[row_mode_button_0], scene[row_bottom_bar], scale))
            << setup.width << "x" << setup.height << " results panel";
    }
}

TEST(LayoutRequest, RotationRebuildsInTheNewLayoutKeepingTypedValues)
{
    screen_fixture s(sized(410, 640, 1, 0));
    document_class& d = *s.doc;
    screen_layout& lay = *s.layout;
    value_field(s, 0)->set_text("12");
    // The two bytes after 40 are the UTF-8 form of the ring character U+02DA, so the rebuild must
    // carry over text beyond plain ASCII.
    value_field(s, 3)->set_text("40\xcb\x9a");
    const platform::display_object* before = field0(s);

    // The attached handler serves the whole request before resize returns, so the checks can
    // follow directly.
    s.stage->resize(640, 410);

    EXPECT_EQ(d.device.mg_orientation, 1);
    EXPECT_EQ(d.device.mg_screen_width, 640);
    EXPECT_EQ(d.solving.mg_format, 1);
    EXPECT_NE(field0(s), before) << "the screen was built anew";
    EXPECT_EQ(value_field(s, 0)->text(), "12");
    EXPECT_EQ(value_field(s, 3)->text(), "40\xcb\x9a");
    const auto shown = s.shown("field_0_0");
    ASSERT_TRUE(shown);
    // The indexes are variant 1, landscape, first row. The design table can stand in for the
    // scaled one only because 640 x 410 is the landscape design canvas.
    EXPECT_EQ(shown->x, lay.mga_fields[1][1][0].x);  // the landscape row, one to one
    EXPECT_EQ(shown->y, lay.mga_fields[1][1][0].y);
    EXPECT_TRUE(lay.mga_stack.empty());
    EXPECT_FALSE(lay.mg_resizing);
    EXPECT_TRUE(d.resize_handler_attached());
}

TEST(LayoutRequest, SameSizeRebuildsNothing)
{
    screen_fixture s(sized(410, 640));
    const platform::display_object* before = field0(s);
    // Called by hand with the size unchanged. The request still passes through the queue and the
    // guard, and both must be clear afterwards even though nothing was rebuilt.
    s.layout->handleResize();
    EXPECT_EQ(field0(s), before);
    EXPECT_TRUE(s.layout->mga_stack.empty());
    EXPECT_FALSE(s.layout->mg_resizing);
}

TEST(LayoutRequest, NotchedPhoneInBothOrientations)
{
    screen_setup setup = sized(1125, 2436);
    setup.os = "iPhone OS 16 iPhone10,3";
    screen_fixture s(setup);
    document_class& d = *s.doc;
    screen_layout& lay = *s.layout;
    EXPECT_EQ(d.device.mg_marginTop, 132);
    EXPECT_EQ(d.device.mg_marginBottom, 68);
    EXPECT_EQ(d.device.mg_LEFT, 0);
    EXPECT_EQ(d.device.mg_TOP, 132);
    EXPECT_EQ(d.device.mg_screen_width, 1125);
    // 2436 less the 132 above and the 68 below.
    EXPECT_EQ(d.device.mg_screen_height, 2236);
    // The design row is 5, 45, 195, 35 with font 16. Across, 5 x 1125/410 gives 13 and 195 gives
    // 535; down, 45 x 2236/640 gives 157, plus the top offset 132 makes 289, and 35 gives 122. The
    // font ratio (1125/640 + 2236/410) / 2 turns 16 into 57. Every product is truncated.
    EXPECT_EQ(lay.mgla_scene[0][0][row_mode_button_0], (layout_row{13, 289, 535, 122, 57, ""}));
    EXPECT_EQ(lay.mgl_style0_size, 72);
    const auto button = s.shown("btn_format_0");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->x, 13);
    EXPECT_EQ(button->y, 289);
    EXPECT_EQ(button->width, 535);
    EXPECT_EQ(button->height, 122);

    s.stage->resize(2436, 1125);
    EXPECT_EQ(d.device.mg_orientation, 1);
    EXPECT_EQ(d.device.mg_LEFT, 132);
    EXPECT_EQ(d.device.mg_TOP, 0);
    // In landscape the top inset is taken off both sides, 2436 - 2 x 132 = 2172, and the height
    // loses 42, 1125 - 42 = 1083. The top offset goes back to 0.
    EXPECT_EQ(d.device.mg_screen_width, 2172);
    EXPECT_EQ(d.device.mg_screen_height, 1083);
    // Row 7 carries the stretch marker with x 0.
    EXPECT_EQ(lay.mgla_scene[0][1][row_unused].x, 132);
    // A stretched row is the usable width less twice its final x, which already holds the left
    // offset: 2172 - 2 x 132 = 1908.
    EXPECT_EQ(lay.mgla_scene[0][1][row_unused].width, 1908);
}

// 736 x 1000 and 1000 x 842 leave the same usable 736 x 800 on a notched
// phone; the turn must still bring the landscape rows.
TEST(LayoutRequest, TurnToTheSameUsableSizeStillRelaysOut)
{
    screen_setup setup = sized(736, 1000);
    setup.os = "iPhone OS 17 iPhone12,1";
    screen_fixture s(setup);
    document_class& d = *s.doc;
    screen_layout& lay = *s.layout;
    ASSERT_EQ(d.device.mg_screen_width, 736);
    ASSERT_EQ(d.device.mg_screen_height, 800);

    // Before the turn the height is 1000 - 132 - 68 = 800; after it the width is 1000 - 2 x 132 =
    // 736 and the height 842 - 42 = 800. A check on usable width and height alone would see no
    // change and keep the portrait rows.
    s.stage->resize(1000, 842);

    EXPECT_EQ(d.device.mg_screen_width, 736);
    EXPECT_EQ(d.device.mg_screen_height, 800);
    EXPECT_EQ(d.device.mg_orientation, 1);
    EXPECT_EQ(d.device.mg_LEFT, 132);
    EXPECT_EQ(d.device.mg_TOP, 0);
    const layout_row& row = lay.mgla_fields[0][1][0];
    // Integer division matches the truncation of the row rule: 5 x 736 / 640 is 5, so x is 137.
    EXPECT_EQ(row.x, 132 + 5 * 736 / 640);
    const auto shown = s.shown("field_0_0");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->x, row.x);
    EXPECT_EQ(shown->y, row.y);
}

TEST(LayoutRequest, OtherDevicesGetNoSafeArea)
{
    // This is the notched phone's exact size, which the safe-area table would match by size alone.
    // Only the reported system differs, so the device has to be considered before the table is.
    screen_fixture s(sized(1125, 2436));  // "Linux": kind 3
    EXPECT_EQ(s.doc->device.mg_TOP, 0);
    EXPECT_EQ(s.doc->device.mg_marginTop, 0);
    EXPECT_EQ(s.doc->device.mg_screen_height, 2436);
}

struct small_case {
    int width;
    int height;
    resize_status result;
};

void PrintTo(const small_case& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class SmallScreen : public ::testing::TestWithParam<small_case> {};

// 100 pixels or less on either side lays nothing out and frees the guard;
// 101 lays the screen out.
TEST_P(SmallScreen, LaysOutFrom101Pixels)
{
    const small_case c = GetParam();
    screen_fixture s(sized(410, 640));
    document_class& d = *s.doc;
    screen_layout& lay = *s.layout;
    d.detach_resize_handler();  // serve the request by hand
    s.stage->resize(c.width, c.height);
    const platform::display_object* before = field0(s);
    // A request is served only when its own stamp heads the queue, so the stamp passed to
    // processResize is queued first.
    lay.mga_stack.push_back(7);

    EXPECT_EQ(lay.processResize(7), c.result);

    // The handler was detached above, so processResize itself puts it back, also when it lays
    // nothing out. Otherwise a screen that grew again would go unnoticed.
    EXPECT_TRUE(d.resize_handler_attached());
    if (c.result == resize_status::too_small) {
        EXPECT_FALSE(lay.mg_resizing);
        // A refused size must not leak into the device state: the last good measurement still
        // describes the screen that is standing.
        EXPECT_EQ(d.device.mg_screen_width, 410);
        EXPECT_EQ(d.device.mg_screen_height, 640);
        EXPECT_EQ(d.device.mg_orientation, 0);
        EXPECT_EQ(field0(s), before);
    } else {
        EXPECT_TRUE(lay.mg_resizing) << "the caller releases the guard";
        EXPECT_EQ(d.device.mg_screen_width, c.width);
        EXPECT_EQ(d.device.mg_screen_height, c.height);
        EXPECT_NE(field0(s), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallScreen,
                         ::testing::Values(small_case{410, 100, resize_status::too_small}, small_case{100, 640, resize_status::too_small},
                                           small_case{100, 100, resize_status::too_small}, small_case{410, 101, resize_status::served},
                                           small_case{101, 640, resize_status::served}, small_case{101, 101, resize_status::served}),
                         test_support::case_names([](const small_case& c) {
                             return std::to_string(c.width) + "x" + std::to_string(c.height);
                         }));

TEST(LayoutRequest, GuardAndQueueHoldOtherRequestsBack)
{
    screen_fixture s(sized(410, 640));
    document_class& d = *s.doc;
    screen_layout& lay = *s.layout;
    d.detach_resize_handler();
    s.stage->resize(640, 410);

    lay.mga_stack = {1, 2};
    EXPECT_EQ(lay.processResize(2), resize_status::not_first) << "not first in the queue";
    lay.mg_resizing = true;
    // Request 1 does head the queue, so the guard alone turns it away here.
    EXPECT_EQ(lay.processResize(1), resize_status::busy) << "another request is being served";
    EXPECT_EQ(d.device.mg_orientation, 0) << "neither measured anything";
    EXPECT_EQ(d.device.mg_screen_width, 410);

    lay.mg_resizing = false;
    EXPECT_EQ(lay.processResize(1), resize_status::served);
    EXPECT_EQ(d.device.mg_orientation, 1);
}

// A clock that moves half a millisecond each time it is read, so waits of
// seconds pass in a blink.
class quick_clock : public platform::plain_runtime {
public:
    // Each read advances the time, so a loop that polls the clock for 2000 ms ends after about
    // 4000 reads, with no real waiting.
    double now_ms() const override { return now += 0.5; }
    // Mutable because now_ms is const. Tests read this member directly when they want the time
    // without moving it on.
    mutable double now = 0;
};

struct bounded_case {
    const char* what;
    int width;
    bool guard_held;
    double stale_head;  // 0: none
    resize_status result;
};

void PrintTo(const bounded_case& c, std::ostream* out) { *out << c.what; }

class BoundedRetries : public ::testing::TestWithParam<bounded_case> {};

// A request that cannot be served stops after about 2 seconds of retries and
// leaves the queue, instead of spinning for ever; the next resize event asks again.
TEST_P(BoundedRetries, GiveUpAfterAboutTwoSeconds)
{
    const bounded_case c = GetParam();
    // Declared before the document and the layout so that it is destroyed after them; the layout
    // goes on reading it while it retries.
    quick_clock clock;
    clock.width = c.width;
    clock.height = 640;
    document_class d(clock);
    screen_layout layout(d, clock);
    layout.mg_resizing = c.guard_held;
    if (c.stale_head != 0)
        layout.mga_stack.push_back(c.stale_head);

    const double start = clock.now;
    EXPECT_EQ(layout.serve_layout_request(clock.now_ms(), 10), c.result) << c.what;
    const double waited = clock.now - start;

    // The lower bound shows that the request kept retrying, the upper one that it stopped. The 200
    // ms between them leave room for about 400 further clock reads.
    EXPECT_GE(waited, 2000) << c.what;
    EXPECT_LT(waited, 2200) << c.what;
    // The stale stamp belongs to another request, so it must survive; with no stale head the queue
    // must end empty.
    const std::vector<double> left = c.stale_head != 0 ? std::vector<double>{c.stale_head} : std::vector<double>{};
    EXPECT_EQ(layout.mga_stack, left) << c.what << ": only our own stamp leaves";
    EXPECT_EQ(layout.mg_resizing, c.guard_held) << c.what << ": a guard we did not take stays as it was";
    EXPECT_FALSE(d.device.mg_done);
}

// Each row sets up a single obstacle, so the returned status names the one that held: a width at
// the 100 pixel limit, a guard nobody releases, or a queue head nobody removes.
INSTANTIATE_TEST_SUITE_P(Stuck, BoundedRetries,
                         ::testing::Values(bounded_case{"screen too small", 100, false, 0, resize_status::too_small},
                                           bounded_case{"guard held", 410, true, 0, resize_status::busy},
                                           bounded_case{"stale queue head", 410, false, 1.0, resize_status::not_first}),
                         test_support::case_names(&bounded_case::what));

TEST(BoundedRetries, ResizeHandlerListensAgainAfterGivingUp)
{
    quick_clock clock;
    // A width of 90 is below the limit whatever the height is, so the request can only give up.
    clock.width = 90;
    document_class d(clock);
    screen_layout layout(d, clock);
    layout.attach_resize_handler();
    layout.handleResize();
    EXPECT_TRUE(layout.resize_handler_attached());
    EXPECT_TRUE(d.resize_handler_attached()) << "the application sees the layout's handler";
    EXPECT_TRUE(layout.mga_stack.empty());
    EXPECT_FALSE(layout.mg_resizing);
}

}  // namespace
}  // namespace quilvane
