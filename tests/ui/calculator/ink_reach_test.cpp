// A text's ink reach, found from its glyphs without drawing, holds every
// pixel the text inks as drawn, and lies close round it: the focus ring
// keeps off that reach, so a reach short of the ink lets the ring paint over
// a caption, and one far past it narrows the ring where no ink is near
// (a few pixels are allowed, more on the side a made-up bold widens).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "platform/text_field.h"
#include "support/screen_fixture.h"

namespace quilvane {
namespace {

struct reach_case {
    std::string text;
    bool html = true;
    double size = 14;
    bool bold = false;
    double width = 160, height = 24;
    bool centred = false;
    bool multiline = false;
    bool too_big = false;  // for its box: drawn cut at the box's edges
};

std::string described(const reach_case& c)
{
    return "\"" + c.text + "\" size " + std::to_string(static_cast<int>(c.size)) + (c.bold ? " bold" : "") +
           (c.centred ? " centred" : "") + (c.multiline ? " wrapped" : "") + " in " +
           std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height));
}

// Every field caption of both solving modes in every language, in the sizes
// the screens give them, plain and bold; and the other texts near a field.
std::vector<reach_case> cases()
{
    std::vector<reach_case> all;
    for (int language = 0; language < language_count; ++language)
        for (int mode = 0; mode < 2; ++mode)
            for (int field = 0; field < 8; ++field)
                for (const double size : {11.0, 15.0, 26.0})
                    for (const bool bold : {false, true})
                        all.push_back({.text = field_title(language, mode, field), .size = size, .bold = bold, .width = 12 * size, .height = 2 * size});
    // Value fields' numbers, an accented capital rising past the box, a text
    // centred in a tall box, one wrapped over lines and one too big for its box.
    all.push_back({.text = "224.50167037", .html = false, .size = 20, .width = 150, .height = 30});
    all.push_back({.text = "36.87\xCB\x9A", .html = false, .size = 17, .width = 120, .height = 26});
    all.push_back({.text = "\xC3\x85ngel \xC3\x89", .size = 18, .width = 150, .height = 26});
    all.push_back({.text = "Sivu c", .size = 16, .width = 140, .height = 60, .centred = true});
    all.push_back({.text = "Hypotenuusa ja kateetti", .size = 14, .width = 70, .height = 60, .multiline = true});
    all.push_back({.text = "Hypotenuusa", .size = 30, .width = 60, .height = 16, .too_big = true});
    all.push_back({.text = "\xC3\x85ngel \xC3\x89", .size = 18, .width = 150, .height = 20, .too_big = true});
    return all;
}

TEST(InkReach, HoldsTheDrawnInkAndLiesCloseRoundIt)
{
    testing::qt();
    for (const reach_case& c : cases()) {
        if (c.text.empty())
            continue;
        const double slack = 3 + c.size / 8;
        platform::text_field f;
        f.set_size(c.width, c.height);
        f.set_default_format({.face = "Helvetica", .size = c.size, .colour = 0x000000, .bold = c.bold});
        f.set_multiline(c.multiline);
        f.set_vertically_centred(c.centred);
        if (c.html)
            f.set_html(c.text);
        else
            f.set_text(c.text);
        platform::rect ink = f.ink_bounds();  // drawn uncut
        const platform::rect reach = f.ink_reach();
        ASSERT_GT(ink.width, 0) << described(c);
        if (c.too_big) {
            const double x = std::max(ink.x, 0.0), y = std::max(ink.y, 0.0);
            ink = {x, y, std::min(ink.x + ink.width, c.width) - x, std::min(ink.y + ink.height, c.height) - y};
        }
        const double left = ink.x - reach.x, top = ink.y - reach.y;
        const double right = reach.x + reach.width - (ink.x + ink.width);
        const double bottom = reach.y + reach.height - (ink.y + ink.height);
        const std::string sides = " (left, top, right, bottom " + std::to_string(left) + ", " + std::to_string(top) +
                                  ", " + std::to_string(right) + ", " + std::to_string(bottom) + ")";
        EXPECT_TRUE(left >= 0 && top >= 0 && right >= 0 && bottom >= 0)
            << described(c) << ": the ink leaves its reach" << sides;
        EXPECT_TRUE(left <= slack && top <= slack && right <= slack && bottom <= slack)
            << described(c) << ": the reach lies far past the ink" << sides;
    }
}

TEST(InkReach, IsEmptyForATextThatDrawsNothing)
{
    testing::qt();
    for (const char* text : {"", " ", "   "}) {
        platform::text_field f;
        f.set_size(100, 20);
        f.set_default_format({.face = "Helvetica", .size = 14, .colour = 0x000000});
        f.set_text(text);
        const platform::rect reach = f.ink_reach();
        EXPECT_TRUE(reach.width <= 0 || reach.height <= 0) << "\"" << text << "\"";
    }
}

}  // namespace
}  // namespace quilvane
