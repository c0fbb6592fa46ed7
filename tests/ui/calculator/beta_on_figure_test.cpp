// Input mode 2 in portrait: beta's field stands in the figure's top corner.
// Its frame keeps a band of the figure's fill of at least 2 px all round, so
// that no corner of it touches or crosses a side, at any size.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "results/palette.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {

using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;

constexpr int beta = 4;
constexpr int clearance = 2;

struct beta_case {
    std::string name;
    int width;
    int height;
    int mode;  // 0 right triangle, 1 general triangle
    std::vector<std::string> steps;  // what the user did before looking
};

void PrintTo(const beta_case& c, std::ostream* out) { *out << c.name; }

std::uint32_t colour_of(std::string_view hex) { return static_cast<std::uint32_t>(std::stoul(std::string(hex), nullptr, 16)); }

class BetaOnFigure : public ::testing::TestWithParam<beta_case> {};

// The frame's pixels are those that change when the frame and its field leave
// the screen; around each of them, within 2 px, the screen without them shows
// only the figure's fill, neither its edge nor the background.
TEST_P(BetaOnFigure, FrameKeepsClearOfTheFigureEdge)
{
    const beta_case& c = GetParam();
    screen_setup setup;
    setup.width = c.width;
    setup.height = c.height;
    setup.mode = c.mode;
    setup.input_mode = 1;
    screen_fixture screen(setup);
    run_steps(screen, c.steps);
    const std::uint32_t fill = colour_of(theme_at(setup.theme).btncolor) & 0xffffff;

    const QImage with = screen.picture().convertToFormat(QImage::Format_RGB32);
    testing::on_stage<platform::shape>(*screen.stage, "ma_Rect[" + std::to_string(beta) + "]")->set_visible(false);
    testing::value_field(screen, beta)->set_visible(false);
    const QImage without = screen.picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(with.size(), without.size());

    int frame_pixels = 0;
    int touching = 0;
    std::string first;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++frame_pixels;
            for (int dy = -clearance; dy <= clearance; ++dy)
                for (int dx = -clearance; dx <= clearance; ++dx) {
                    if (dx * dx + dy * dy > clearance * clearance)
                        continue;
                    const int u = x + dx, v = y + dy;
                    const bool on_fill = without.valid(u, v) && (without.pixel(u, v) & 0xffffff) == fill;
                    if (on_fill)
                        continue;
                    if (touching++ == 0)
                        first = "frame pixel (" + std::to_string(x) + "," + std::to_string(y) + ") meets (" +
                                std::to_string(u) + "," + std::to_string(v) + ")";
                }
        }
    EXPECT_GT(frame_pixels, 0) << "beta's frame is on the screen";
    EXPECT_EQ(touching, 0) << first;
}

std::vector<beta_case> beta_cases()
{
    struct size {
        int width, height;
    };
    const size sizes[] = {{410, 640}, {320, 480}, {360, 640}, {768, 1024}, {360, 800}};
    // Solved, beta shows a result in a thin frame; being typed, it is selected in a thick one.
    const std::vector<std::string> solved_right{"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="};
    const std::vector<std::string> solved_general{"tap field_0_0", "type 3", "tap field_1_0", "type 4",
                                                  "tap field_2_0", "type 5", "key ="};
    const std::vector<std::string> typing_beta{"tap field_0_0", "type 3", "tap field_4_0", "type 40"};
    std::vector<beta_case> all;
    for (const size& s : sizes)
        for (int mode = 0; mode < 2; ++mode) {
            const std::string where = std::to_string(s.width) + "x" + std::to_string(s.height) +
                                      (mode ? " triangle" : " right triangle");
            all.push_back({where + " solved", s.width, s.height, mode, mode ? solved_general : solved_right});
            all.push_back({where + " typing beta", s.width, s.height, mode, typing_beta});
        }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, BetaOnFigure, ::testing::ValuesIn(beta_cases()),
                         test_support::case_names(&beta_case::name));

}  // namespace
}  // namespace quilvane
