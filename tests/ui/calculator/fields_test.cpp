// The value fields: font fitting, the change event (unit marks, refit), and
// the frames that show which fields take input.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "results/palette.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {
using testing::run_steps;
using testing::type_into;
using testing::value_field;

using testing::screen_fixture;
using testing::sized;

// Puts text into a field as the keypad does: set it, then raise its change event.
void edit(screen_fixture& screen, int field, const std::string& text)
{
    value_field(screen, field)->set_text(text);
    value_field(screen, field)->dispatch_change();
}

struct font_case {
    int width, height, input_mode;
    int up_to_short, middle, long_text;  // sizes for lengths 6, 8 to 12, 13
    int seven;  // size for length 7
};

TEST(FieldFont, FitsTheTextLengthToTheScreen)
{
    const font_case cases[] = {
        {640, 410, 0, 22, 14, 12, 14},  // landscape: 7 to 12 at 14
        {640, 410, 1, 22, 14, 12, 14},  // input mode 2 keeps the landscape rows
        {410, 640, 0, 23, 19, 13, 23},  // portrait: up to 7 at 23
        {410, 640, 1, 21, 17, 11, 21},
    };
    for (const font_case& c : cases) {
        screen_fixture screen(sized(c.width, c.height, 0, c.input_mode));
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " input mode " +
                     std::to_string(c.input_mode + 1));
        // The field's change event refits the text; a solve writes values
        // longer than the keypad lets one type.
        auto size_at = [&screen](int length) {
            edit(screen, 0, std::string(static_cast<std::size_t>(length), '1'));
            return value_field(screen, 0)->format().size;
        };
        EXPECT_EQ(size_at(0), c.up_to_short);
        EXPECT_EQ(size_at(6), c.up_to_short);
        EXPECT_EQ(size_at(7), c.seven);
        EXPECT_EQ(size_at(8), c.middle);
        EXPECT_EQ(size_at(12), c.middle);
        EXPECT_EQ(size_at(13), c.long_text);
    }
}

TEST(FieldChanged, MarksAnglesWithTheUnitAndRefits)
{
    screen_fixture screen(sized(410, 640, 1, 0));
    document_class& doc = *screen.doc;
    doc.solving.mg_result = "Area : 6";
    doc.solving.mg_is_solved = true;

    edit(screen, 3, "45");
    EXPECT_EQ(screen.shown("field_3_0")->text, "45\xCB\x9A");
    EXPECT_TRUE(doc.solving.mg_result.empty());
    EXPECT_FALSE(doc.solving.mg_is_solved);

    doc.solving.mg_format2 = 1;
    edit(screen, 4, "1.2 RAD");
    EXPECT_EQ(screen.shown("field_4_0")->text, "1.2 rad");
    edit(screen, 3, "45\xCB\x9A");
    EXPECT_EQ(screen.shown("field_3_0")->text, "45 rad");
    edit(screen, 5, "");
    EXPECT_EQ(screen.shown("field_5_0")->text, "");

    // Sides carry no mark; their size follows the length in 16-bit units.
    edit(screen, 0, "1234567");
    EXPECT_EQ(screen.shown("field_0_0")->text, "1234567");
    EXPECT_EQ(value_field(screen, 0)->format().size, 23);
    edit(screen, 0, "12345678");
    EXPECT_EQ(value_field(screen, 0)->format().size, 19);
    edit(screen, 3, "123456");  // "123456 rad" is 10 units long
    EXPECT_EQ(value_field(screen, 3)->format().size, 19);
}

TEST(FieldChanged, TheOnlyHistoryEntryBecomesReachable)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    history entry;
    entry.mg_LastKey = last_key::none;
    entry.mg_result = "Area : 6";
    doc.hist.append_history(entry);
    doc.hist.mg_h_postion = 0;
    edit(screen, 0, "3");
    EXPECT_EQ(doc.hist.mg_h_postion, 1);
    EXPECT_TRUE(screen.shown("btn_back")->enabled);
}

std::uint32_t rgb(const QImage& image, double x, double y)
{
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xffffffu;
}

// The frame colour just outside the left edge of a field, and whether the
// frame reaches 3 pixels out (only the thick frame of the selected field does).
struct frame_look {
    std::uint32_t colour;
    bool thick;
};

frame_look frame_of(const screen_fixture& screen, const QImage& image, int field)
{
    const auto f = screen.shown("field_" + std::to_string(field) + "_0");
    EXPECT_TRUE(f);
    if (!f)
        return {0, false};
    const double mid = f->y + f->height / 2;
    return {rgb(image, f->x - 1, mid), rgb(image, f->x - 3, mid) == rgb(image, f->x - 1, mid)};
}

TEST(UpdateFrames, EmptyFieldsStopTakingInputAtTheModesMinimum)
{
    const struct {
        int mode;
        int minimum;
    } modes[] = {{0, 2}, {1, 3}};
    const std::uint32_t open = platform::colour_of(std::string(mga_color[4].btnovercolor));
    const std::uint32_t closed = 0xcccccc;
    for (const auto& m : modes) {
        SCOPED_TRACE("mode " + std::to_string(m.mode));
        screen_fixture screen(sized(410, 640, m.mode, 0));
        document_class& doc = *screen.doc;
        const int shown_inputs = m.mode == 0 ? 5 : 6;

        for (int filled = 1; filled <= m.minimum; ++filled) {
            SCOPED_TRACE(std::to_string(filled) + " filled");
            // Typing into an empty field counts it and redraws the frames;
            // then field 0 is selected again.
            type_into(screen, filled - 1, "3");
            run_steps(screen, {"tap field_0_0"});
            ASSERT_EQ(doc.solving.mga_filledin[static_cast<std::size_t>(m.mode)], filled);
            auto input = [&](int i) { return i < shown_inputs && (filled < m.minimum || i < filled); };
            auto check = [&](int i, const QImage& image, bool selected) {
                EXPECT_EQ(value_field(screen, i)->selectable(), input(i)) << "field " << i;
                EXPECT_EQ(doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(m.mode)][static_cast<std::size_t>(i)]
                              .selectable,
                          input(i))
                    << "field " << i;
                const frame_look look = frame_of(screen, image, i);
                EXPECT_EQ(look.colour, input(i) ? open : closed) << "field " << i;
                EXPECT_EQ(look.thick, selected) << "field " << i;
            };
            // The keypad view: the selected field's frame is the thick one.
            const QImage typing = screen.picture();
            for (int i = 0; i < 6; ++i)
                if (!(m.mode == 0 && i == 5))
                    check(i, typing, i == 0);
            // The fields view shows all frames, none selected.
            run_steps(screen, {"tap btn_bg"});
            const QImage fields = screen.picture();
            for (int i = 0; i < 8; ++i)
                if (!(m.mode == 0 && i == 5))
                    check(i, fields, false);
        }
    }
}

TEST(UpdateFrames, ASelectedEmptyFieldKeepsTakingInput)
{
    screen_fixture screen(sized(410, 640, 0, 0));
    document_class& doc = *screen.doc;
    type_into(screen, 0, "3");
    type_into(screen, 1, "4");
    ASSERT_FALSE(value_field(screen, 2)->selectable());
    // One filled value too many, as a restored record may carry: emptying the
    // selected field still leaves the minimum, and the emptied field, being
    // selected, keeps taking input while the other empty ones do not.
    doc.solving.mga_filledin[0] = 3;
    run_steps(screen, {"key CE"});
    ASSERT_EQ(doc.solving.mga_filledin[0], 2);
    EXPECT_TRUE(value_field(screen, 1)->selectable());
    EXPECT_FALSE(value_field(screen, 2)->selectable());
    EXPECT_FALSE(value_field(screen, 3)->selectable());

    // A tap on a field that takes no input keeps the selection, and from the
    // fields view it brings the keypad up.
    ASSERT_TRUE(screen.stage->tap("field_3_0"));
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_EQ(doc.solving.mg_selected_index1, 1);
    ASSERT_TRUE(screen.stage->tap("btn_bg"));
    ASSERT_FALSE(doc.display.mg_keyboard);
    ASSERT_TRUE(screen.stage->tap("field_3_0"));
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_EQ(doc.solving.mg_selected_index1, -1);
    // A tap on a caption is a tap on the background: selection and keypad go.
    ASSERT_TRUE(screen.stage->tap("field_0_0"));
    ASSERT_TRUE(screen.stage->tap("title_0_0"));
    EXPECT_FALSE(doc.display.mg_keyboard);
    EXPECT_EQ(doc.solving.mg_selected_index1, -1);
    EXPECT_TRUE(screen.shown("field_6_0"));
}

TEST(UpdateFrames, TheKeypadStateFollowsTheSelectedText)
{
    // What a field holds when it is selected: typed, written by the solver or
    // restored, unit marks included.
    const struct {
        const char* text;
        int last_key;
        bool period;
    } cases[] = {
        {"", 0, false},
        {"12", 1, false},
        {"12.", 4, true},
        {"1.5 ", 1, true},
        {"45\xCB\x9A", 0, false},
        {"0.7 rad", 0, true},
    };
    screen_fixture screen;
    document_class& doc = *screen.doc;
    for (const auto& c : cases) {
        value_field(screen, 3)->set_text(c.text);
        ASSERT_TRUE(screen.stage->tap("field_3_0"));
        EXPECT_EQ(static_cast<int>(doc.solving.mg_LastKey), c.last_key) << "'" << c.text << "'";
        EXPECT_EQ(doc.solving.mg_period, c.period) << "'" << c.text << "'";
        // The period key follows: off while the field holds a point.
        EXPECT_EQ(screen.shown("15")->enabled, !c.period) << "'" << c.text << "'";
    }
    // No selection: nothing typed, no period.
    ASSERT_TRUE(screen.stage->tap("btn_bg"));
    EXPECT_EQ(doc.solving.mg_LastKey, last_key::none);
    EXPECT_FALSE(doc.solving.mg_period);
}

TEST(UpdateFrames, ANegativeFilledCountReadsAsZero)
{
    screen_fixture screen(sized(410, 640, 1, 0));
    document_class& doc = *screen.doc;
    // A count below zero, as a restored record may carry: the frames drawn
    // for the next tap count from zero, and the typed value counts one.
    doc.solving.mga_filledin[1] = -3;
    run_steps(screen, {"tap field_0_0"});
    EXPECT_EQ(doc.solving.mga_filledin[1], 0);
    run_steps(screen, {"type 1"});
    EXPECT_EQ(doc.solving.mga_filledin[1], 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(value_field(screen, i)->selectable()) << i;
    EXPECT_FALSE(value_field(screen, 6)->selectable());
}

}  // namespace
}  // namespace quilvane
