// The keypad as it stands on the real screen: 4 x 4 cells less the empty
// one, 2-pixel gaps, the last column to the right edge, the calculate key two
// cells and a gap wide, the keypad ending at the bottom of the usable screen.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <QImage>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

struct keypad_case {
    const char* name;
    screen_setup setup;
    int cell_width;  // expected W
    int cell_height;  // expected H
};

void PrintTo(const keypad_case& c, std::ostream* os) { *os << c.name; }

screen_setup iphone_portrait()
{
    screen_setup s = sized(1125, 2436);
    s.os = "iPhone OS 16 iPhone10,3";
    return s;
}

const keypad_case cases[] = {
    {"portrait, input mode 1", sized(410, 640, 0, 0), 101, 75},
    {"portrait, input mode 2", sized(410, 640, 1, 1), 101, 55},
    {"landscape, both input modes alike", sized(640, 410, 0, 1), 158, 45},
    // 4 x 101 + 6 is narrower than 413: the last column takes the rest.
    {"portrait a little wider than the design", sized(413, 640, 0, 0), 101, 75},
    {"tablet landscape", sized(1024, 768, 1, 0), 252, 84},
    {"tablet portrait, input mode 2", sized(768, 1024, 0, 1), 189, 88},
    // Usable 1125 x 2236 below a top inset of 132.
    {"iPhone 10,3 portrait", iphone_portrait(), 277, 262},
};

class KeypadGeometry : public ::testing::TestWithParam<keypad_case> {};

TEST_P(KeypadGeometry, FillsTheBottomOfTheUsableScreen)
{
    const keypad_case& c = GetParam();
    screen_fixture screen(c.setup);
    ASSERT_FALSE(screen.shown("7")) << "the keypad starts hidden";
    ASSERT_TRUE(screen.stage->tap("field_0_0"));

    const document_class& doc = *screen.doc;
    const int W = c.cell_width;
    const int H = c.cell_height;
    const int left = doc.device.mg_LEFT;
    const int right = doc.device.mg_LEFT + doc.device.mg_screen_width;
    const int bottom = doc.device.mg_TOP + doc.device.mg_screen_height;

    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const int row = k / 4;
        const int column = k % 4;
        const std::string name = k == 13 ? "=" : std::to_string(k);
        const auto key = screen.shown(name);
        if (k == 14) {
            EXPECT_FALSE(key) << "the empty cell shows no key";
            EXPECT_FALSE(screen.stage->tap("14"));
            continue;
        }
        ASSERT_TRUE(key);
        EXPECT_EQ(key->field, "ma_btns[" + std::to_string(k) + "]");
        EXPECT_TRUE(key->enabled);
        EXPECT_EQ(key->x, left + (W + 2) * column);
        EXPECT_EQ(key->y, bottom - 4 * (H + 2) + 2 + (H + 2) * row);
        EXPECT_EQ(key->height, H);
        if (column == 3)
            EXPECT_EQ(key->x + key->width, right) << "the last column reaches the right edge";
        else if (k == 13)
            EXPECT_EQ(key->width, 2 * W + 2) << "two cells and the gap between them";
        else
            EXPECT_EQ(key->width, W);
    }
    EXPECT_EQ(screen.shown("12")->y + H, bottom);
    EXPECT_EQ(screen.shown("=")->label, doc.ma_mg_message[1][14]);
    EXPECT_EQ(screen.shown("3")->label, "\xE2\x86\x90");

    // The black backing shows through the gaps: it spans the keypad and 2 pixels around it.
    const auto backing = screen.shown("r_black");
    ASSERT_TRUE(backing);
    EXPECT_EQ(backing->x, left - 2);
    EXPECT_EQ(backing->width, doc.device.mg_screen_width + 4);
    EXPECT_EQ(backing->y, bottom - 4 * (H + 2));
}

INSTANTIATE_TEST_SUITE_P(Screens, KeypadGeometry, ::testing::ValuesIn(cases), test_support::case_names(&keypad_case::name));

// Pixels of the key's box that are plainly red, and whether its face colour shows.
struct key_pixels {
    int red = 0;
    bool face = false;
};

key_pixels pixels_of(const screen_fixture& screen, const platform::object_info& key)
{
    const QImage image = screen.picture();
    key_pixels out;
    for (int y = static_cast<int>(key.y) + 1; y < static_cast<int>(key.y + key.height) - 1; ++y)
        for (int x = static_cast<int>(key.x) + 1; x < static_cast<int>(key.x + key.width) - 1; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
                ++out.red;
            if ((p & 0xffffffu) == 0xfbfbfbu)
                out.face = true;
        }
    return out;
}

TEST(Keypad, ADisabledPeriodKeyStaysOnScreen)
{
    screen_fixture screen;
    testing::run_steps(screen, {"tap field_1_0", "type 3."});
    ASSERT_TRUE(screen.doc->solving.mg_period);
    const auto period = screen.shown("15");
    ASSERT_TRUE(period);
    EXPECT_FALSE(period->enabled);
    EXPECT_EQ(period->label, ".");
    EXPECT_TRUE(screen.shown("9")->enabled);
    // It keeps its face and shows the point in red.
    const key_pixels disabled = pixels_of(screen, *period);
    EXPECT_TRUE(disabled.face);
    EXPECT_GT(disabled.red, 0);

    testing::run_steps(screen, {"key \xE2\x86\x90"});  // the backspace key
    ASSERT_FALSE(screen.doc->solving.mg_period);
    EXPECT_TRUE(screen.shown("15")->enabled);
    EXPECT_EQ(pixels_of(screen, *screen.shown("15")).red, 0) << "an enabled key's label is grey";
}

TEST(Keypad, TheBottomBarSpansTheUsableWidthInThePanelView)
{
    // A notched phone on its side: the usable area starts 132 pixels in.
    screen_setup setup = sized(2436, 1125);
    setup.os = "iPhone OS 16 iPhone10,3";
    screen_fixture screen(setup);
    document_class& doc = *screen.doc;
    screen_layout& lay = *screen.layout;
    ASSERT_EQ(doc.device.mg_LEFT, 132);
    testing::open_panel(screen);

    const layout_row& bar = lay.mgla_scene[0][1][6];
    const int left = doc.device.mg_LEFT;
    const int right = doc.device.mg_LEFT + doc.device.mg_screen_width;
    const int top = doc.device.mg_TOP + doc.device.mg_screen_height - bar.height;
    const auto mail = screen.shown("email");
    const auto clear = screen.shown("btn_clearhistory");
    const auto show_hide = screen.shown("show_hide");
    ASSERT_TRUE(mail && clear && show_hide);
    EXPECT_EQ(mail->field, "btn_email");
    EXPECT_EQ((std::array{mail->x, mail->y, mail->width, mail->height}),
              (std::array<double, 4>{double(left), double(top), double(bar.width), double(bar.height)}));
    EXPECT_EQ(clear->x + clear->width, right);
    EXPECT_EQ(clear->width, bar.width);
    EXPECT_EQ(clear->y, top);
    // Show/hide between them with a 2-pixel gap on each side.
    EXPECT_EQ(show_hide->x, mail->x + mail->width + 2);
    EXPECT_EQ(show_hide->x + show_hide->width, clear->x - 2);
    EXPECT_EQ(show_hide->y, top);
    EXPECT_EQ(show_hide->height, bar.height);
    EXPECT_EQ(top + bar.height, doc.device.mg_TOP + doc.device.mg_screen_height) << "the bar ends at the usable bottom";
    EXPECT_EQ(clear->label, "3");
    EXPECT_EQ(mail->label, "*");
    EXPECT_EQ(show_hide->label, "5");
}

}  // namespace
}  // namespace quilvane
