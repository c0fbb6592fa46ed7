// Which elements the calculator screen shows, and where, in each solving
// mode, input mode and orientation.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::keypad_key;

using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

// Builds the whole calculator screen for one setup at a time and asks which named objects are
// shown and where. Each row of the layouts table runs through ScreenLayout, which works out the
// expected set from the row's mode, input mode and screen shape, then checks frames, overlaps and
// toolbar order. ScreenTexts builds further screens in four languages and compares their texts
// with that language's row of the document's message table. Each setup gets a screen_fixture of
// its own, so no state passes from one to the next.
struct layout_case {
    const char* name;
    screen_setup setup;
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the
// struct's raw bytes.
void PrintTo(const layout_case& c, std::ostream* os) { *os << c.name; }

// The names count input modes from 1 and the setups from 0: "mode 2" is a last argument of 1.
const layout_case layouts[] = {
    {"right, mode 1, portrait", sized(410, 640, 0, 0)},
    {"right, mode 2, portrait", sized(410, 640, 0, 1)},
    {"general, mode 1, portrait", sized(410, 640, 1, 0)},
    {"general, mode 2, portrait", sized(410, 640, 1, 1)},
    {"right, mode 1, landscape", sized(640, 410, 0, 0)},
    {"right, mode 2, landscape", sized(640, 410, 0, 1)},
    {"general, mode 1, landscape", sized(640, 410, 1, 0)},
    {"general, mode 2, landscape", sized(640, 410, 1, 1)},
    {"general, mode 2, tablet portrait", sized(768, 1024, 1, 1)},
    {"right, mode 1, tablet landscape", sized(1024, 768, 0, 0)},
};

class ScreenLayout : public ::testing::TestWithParam<layout_case> {};

bool overlaps(const platform::object_info& a, const platform::object_info& b)
{
    // The strict comparisons let boxes share an edge: with a at x 0, 10 wide, and b at x 10, the
    // test 10 < 10 fails and they do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(ScreenLayout, ShowsTheFieldsLabelsAndCaptionsOfItsMode)
{
    const layout_case& c = GetParam();
    screen_fixture screen(c.setup);
    const bool right = c.setup.mode == 0;
    // Input mode 1 puts the fields on the figure only where the screen is at least as high as it
    // is wide: 768 x 1024 qualifies, 640 x 410 does not.
    const bool on_figure = c.setup.input_mode == 1 && c.setup.width <= c.setup.height;

    // Gamma is the right angle in the right triangle: no field, caption, frame or label.
    EXPECT_EQ(screen.shown("field_5_0").has_value(), !right);
    EXPECT_EQ(screen.shown("rect_5_0").has_value(), !right);
    EXPECT_EQ(screen.shown("title_5_0").has_value(), !right && !on_figure);
    EXPECT_EQ(screen.shown("angle_2").has_value(), !right);
    // The third corner carries either its angle label or the mark, not both.
    EXPECT_EQ(screen.shown("mark_2").has_value(), right);

    // With the fields on the figure, the fields' own captions name the sides
    // and the corner letters name the angle fields.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(screen.shown("side_" + std::to_string(s)).has_value(), !on_figure) << "side " << s;
    for (int a = 3; a <= 4; ++a)
        EXPECT_EQ(screen.shown("title_" + std::to_string(a) + "_0").has_value(), !on_figure) << "title " << a;
    for (int i : {0, 1, 2, 6, 7})
        EXPECT_TRUE(screen.shown("title_" + std::to_string(i) + "_0").has_value()) << "title " << i;

    // Every shown field has its frame around it and takes its text from the table.
    std::vector<platform::object_info> fields;
    for (int i = 0; i < 8; ++i) {
        const auto field = screen.shown("field_" + std::to_string(i) + "_0");
        if (!field)
            continue;
        fields.push_back(*field);
        EXPECT_EQ(field->field, "ma_textFields[" + std::to_string(i) + "]");
        const auto frame = screen.shown("rect_" + std::to_string(i) + "_0");
        ASSERT_TRUE(frame);
        EXPECT_LT(frame->x, field->x);
        EXPECT_GT(frame->x + frame->width, field->x + field->width);
    }
    // The loop passes over a field that is not shown, so this count is what catches one missing by
    // mistake: only field 5 may be absent, and only in the right triangle.
    EXPECT_EQ(fields.size(), right ? 7u : 8u);
    for (std::size_t a = 0; a < fields.size(); ++a)
        for (std::size_t b = a + 1; b < fields.size(); ++b)
            EXPECT_FALSE(overlaps(fields[a], fields[b])) << fields[a].name << " and " << fields[b].name;

    // The toolbar reads settings, back, forward, undo, history from left to right.
    std::vector<double> xs;
    for (const char* name : {"btn_info", "btn_back", "btn_forward", "btn_undo", "btn_history"}) {
        const auto b = screen.shown(name);
        ASSERT_TRUE(b) << name;
        xs.push_back(b->x);
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_TRUE(screen.shown("btn_info")->enabled);
    EXPECT_FALSE(screen.shown("btn_history")->enabled);

    // The fields view: no keys, no bottom bar, no panel.
    EXPECT_FALSE(screen.shown("7"));
    EXPECT_FALSE(screen.shown("="));
    EXPECT_FALSE(screen.shown("show_hide"));
    EXPECT_FALSE(screen.shown("email"));
    EXPECT_FALSE(screen.shown("result_webview"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenLayout, ::testing::ValuesIn(layouts), test_support::case_names(&layout_case::name));

TEST(ScreenTexts, ComeFromTheCatalogueInTheCurrentLanguage)
{
    for (int language : {1, 3, 10, 13}) {
        SCOPED_TRACE("language " + std::to_string(language));
        for (int mode = 0; mode < 2; ++mode) {
            // Landscape keeps the side labels and the captions of fields 3 and 4 on show, so the
            // lookups below have a value to dereference.
            screen_setup setup = sized(640, 410, mode, 0);
            setup.language = language;
            screen_fixture screen(setup);
            const message_row& m = screen.doc->ma_mg_message[static_cast<std::size_t>(language)];
            // The text is taken by value, so the table keeps its blanks; an empty or all-blank
            // text ends up empty.
            const auto strip = [](std::string text) {
                while (!text.empty() && text.back() == ' ')
                    text.pop_back();
                return text;
            };
            // Rendered text drops trailing blanks; compare without them.
            EXPECT_EQ(strip(screen.shown("btn_info_text")->text), strip(m[3]));
            EXPECT_EQ(strip(screen.shown("btn_format_text_0")->text), strip(m[19]));
            EXPECT_EQ(strip(screen.shown("btn_format_text_1")->text), strip(m[20]));
            // The key's label and the list entry are compared unstripped, so trailing blanks count
            // here.
            EXPECT_EQ(keypad_key(screen, 13)->label(), m[14]);
            EXPECT_EQ(screen.doc->lists.mg_format2_data.at(0).label, m[17]);
            for (int i = 0; i < 8; ++i) {
                // The right triangle shows no caption for field 5, and dereferencing the empty
                // result would be undefined.
                if (mode == 0 && i == 5)
                    continue;
                // General mode takes its three side names from messages 29 to 31; the rest count
                // from 21. Caption 1 reads message 30 in general mode but 22 in the right
                // triangle, while caption 3 reads 24 in both.
                const int message = mode == 1 && i < 3 ? 29 + i : 21 + i;
                EXPECT_EQ(strip(screen.shown("title_" + std::to_string(i) + "_0")->text), strip(m[message])) << i;
                if (i < 3) {
                    EXPECT_EQ(strip(screen.shown("side_" + std::to_string(i))->text), strip(m[message])) << i;
                }
            }
            EXPECT_EQ(screen.shown("angle_0")->text, "\xCE\xB1");
            EXPECT_EQ(screen.shown("angle_1")->text, "\xCE\xB2");
        }
    }
}

}  // namespace
}  // namespace quilvane
