// The drawing in the details panel is lettered to be read: at every screen
// size, in both orientations, with one triangle and with two, the letters of
// its labels, as drawn on the screen, stand nearly as tall as the panel's
// own text (they were a third of it).

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_sizes.h"
#include "support/screen_steps.h"

namespace quilvane::testing {
namespace {

// The drawing's values are dark grey (the computed values' colour); its
// letters, sides and marks are in the theme's colours and left out.
bool value_ink(const QColor& c)
{
    const int high = std::max({c.red(), c.green(), c.blue()}), low = std::min({c.red(), c.green(), c.blue()});
    return high < 0x90 && high - low < 24;
}

// The height of the tallest glyph of dark grey ink in the box: the ink in
// pieces that touch (eight ways), a piece much wider than high (a line, not
// a glyph) left out.
int tallest_glyph(const QImage& picture, int left, int top, int right, int bottom)
{
    const int w = right - left, h = bottom - top;
    std::vector<char> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto at = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y - top) * w + (x - left)]; };
    int tallest = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (at(x, y) || !value_ink(picture.pixelColor(x, y)))
                continue;
            int x0 = x, x1 = x, y0 = y, y1 = y;
            stack.assign(1, {x, y});
            at(x, y) = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < left || nx >= right || ny < top || ny >= bottom || at(nx, ny))
                            continue;
                        if (!value_ink(picture.pixelColor(nx, ny)))
                            continue;
                        at(nx, ny) = 1;
                        stack.push_back({nx, ny});
                    }
            }
            const int height = y1 - y0 + 1, width = x1 - x0 + 1;
            if (width <= 3 * height)
                tallest = std::max(tallest, height);
        }
    return tallest;
}

struct drawing_case {
    std::string name;
    screen_size size;
    bool two;  // 5, 7 and 30 degrees, or the right triangle 3, 4
};

void PrintTo(const drawing_case& c, std::ostream* out) { *out << c.name; }

std::vector<drawing_case> drawing_cases()
{
    std::vector<drawing_case> out;
    for (const screen_size& s : layout_sizes)
        for (const bool two : {true, false}) {
            std::ostringstream name;
            name << s.width << "x" << s.height << (two ? " two triangles" : " one triangle");
            out.push_back({name.str(), s, two});
        }
    return out;
}

class DetailsDrawing : public ::testing::TestWithParam<drawing_case> {};

TEST_P(DetailsDrawing, ItsLettersStandNearlyAsTallAsThePanelsText)
{
    const drawing_case& c = GetParam();
    screen_setup setup = sized(c.size.width, c.size.height, c.two ? 1 : 0);
    setup.os = c.size.os;
    screen_fixture screen(setup);
    ASSERT_TRUE(solve(screen, c.two ? std::vector<typed>{{0, "5"}, {1, "7"}, {3, "30"}}
                                    : std::vector<typed>{{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    const platform::web_view* view = results_view(screen);
    ASSERT_TRUE(view && view->on_screen());
    const double text = view->text_size();
    ASSERT_GT(text, 0);

    // The drawing heads the document; its height is in its <img>.
    const std::string& html = view->html();
    const std::size_t img = html.find("<img");
    ASSERT_NE(img, std::string::npos);
    const int drawn_height = std::stoi(html.substr(html.find("height=\"", img) + 8));
    const platform::rect panel = panel_box(screen);
    const QImage picture = screen.picture();
    const int top = static_cast<int>(panel.y);
    const int bottom = std::min(top + drawn_height, static_cast<int>(panel.y + panel.height));
    const int glyph = tallest_glyph(picture, static_cast<int>(panel.x), top, static_cast<int>(panel.x + panel.width) - 20, bottom);
    // A value's tallest glyph (β, a digit) is about 0.8 of its font size.
    EXPECT_GE(glyph, 0.55 * text) << "text " << text << " px";
    EXPECT_LE(glyph, 1.2 * text) << "text " << text << " px";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DetailsDrawing, ::testing::ValuesIn(drawing_cases()),
                         test_support::case_names(&drawing_case::name));

}  // namespace
}  // namespace quilvane::testing
