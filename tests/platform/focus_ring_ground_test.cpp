// The focus ring keeps the colours it worked out while nothing under it
// changed; a change there that leaves every box where it was (an object
// repainted in another colour, or another object in its place) must still
// give the ring colours that stand apart from what now lies under it.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <string>

#include "platform/contrast.h"
#include "platform/push_button.h"
#include "platform/shape.h"
#include "platform/stage.h"
#include "qt_env.h"
#include "support/case_names.h"

namespace {

using namespace platform;

constexpr std::uint32_t focus_blue = 0x0000ff;

std::unique_ptr<shape> ground_of(std::uint32_t colour)
{
    auto g = std::make_unique<shape>();
    g->begin_fill(colour);
    g->draw_rect(20, 20, 200, 120);
    return g;
}

std::uint32_t rgb(QRgb p) { return static_cast<std::uint32_t>(p) & 0xffffff; }

struct ground_change {
    const char* name;
    // Turns the ground under the ring blue, the focus colour, in place.
    std::function<void(stage&, std::unique_ptr<shape>&, push_button&)> turn_blue;
};

void PrintTo(const ground_change& c, std::ostream* os) { *os << c.name; }

class FocusRingGround : public ::testing::TestWithParam<ground_change> {
protected:
    platform::qt_app& app = quilvane::testing::qt();
    stage screen{300, 200};
};

TEST_P(FocusRingGround, ColoursFollowWhatLiesUnderTheRing)
{
    screen.set_background(0xffffff);
    screen.set_focus_colour(focus_blue);
    std::unique_ptr<shape> ground = ground_of(0xffffff);
    screen.add(*ground);
    push_button control;
    control.set_name("control");
    control.move(60, 60);
    control.set_size(100, 40);
    control.set_skins({.fill = 0xe0e0e0});
    screen.add(control);
    screen.set_focus(&control);

    const QPoint outer_band(57, 80);  // left of the control, inside the ring's outer band
    const QImage before = quilvane::testing::shot(screen);
    ASSERT_EQ(rgb(before.pixel(outer_band)), focus_blue) << "the focus colour, over white";

    GetParam().turn_blue(screen, ground, control);
    screen.set_focus(&control);  // as a tap that leaves the focus where it is
    const QImage after = quilvane::testing::shot(screen);
    ASSERT_EQ(rgb(after.pixel(40, 40)), focus_blue) << "the ground turned blue";
    const std::uint32_t ring = rgb(after.pixel(outer_band));
    EXPECT_GE(contrast_ratio(ring, focus_blue), 3.0)
        << std::hex << "the ring in " << ring << " over the blue ground: its colours were kept from the white";
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, FocusRingGround,
    ::testing::Values(ground_change{"RepaintedInAnotherColour",
                                    [](stage&, std::unique_ptr<shape>& ground, push_button&) {
                                        ground->clear();
                                        ground->begin_fill(focus_blue);
                                        ground->draw_rect(20, 20, 200, 120);
                                    }},
                      ground_change{"AnotherObjectInItsPlace",
                                    [](stage& screen, std::unique_ptr<shape>& ground, push_button& control) {
                                        screen.remove(*ground);
                                        ground.reset();
                                        ground = ground_of(focus_blue);
                                        screen.add(*ground);
                                        screen.add(control);  // back on top
                                    }}),
    quilvane::test_support::case_names([](const ground_change& c) { return std::string(c.name); }));

}  // namespace
