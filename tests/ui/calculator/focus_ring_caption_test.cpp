// The ring that lands on the first computed field after a solve, on every
// screen size in both orientations and with long captions: it leaves the ink
// of every other text on the screen as it was (the caption just above the
// field above all), and still shows on all four sides of the field.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/stage.h"
#include "platform/text_field.h"
#include "support/screen_script.h"
#include "support/screen_sizes.h"

namespace quilvane {
namespace {

using testing::layout_sizes;
using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;

constexpr int english = 1;
constexpr int finnish = 10;  // the longest captions ("Sivu c")

QRect pixels_of(const platform::rect& r)
{
    return QRectF(r.x, r.y, r.width, r.height).toAlignedRect();
}

// Where each shown text other than the focused control leaves ink, on the
// stage: as drawn, or the reach the ring keeps off (found without drawing).
std::vector<std::pair<std::string, QRect>> inks_beside(platform::stage& stage, const platform::display_object& focused,
                                                       bool drawn = true)
{
    std::vector<std::pair<std::string, QRect>> inks;
    for (const platform::object_info& o : stage.objects()) {
        if (o.kind != platform::object_kind::text || !o.visible || o.name.empty() || o.rotation != 0)
            continue;
        const auto* text = dynamic_cast<const platform::text_field*>(stage.find(o.name));
        if (!text || text == &focused)
            continue;
        const platform::rect ink = drawn ? text->ink_bounds() : text->ink_reach();
        if (ink.width <= 0 || ink.height <= 0)
            continue;
        const platform::rect box = text->stage_bounds();
        inks.emplace_back(o.name, pixels_of({box.x + ink.x, box.y + ink.y, ink.width, ink.height}));
    }
    return inks;
}

struct ring_case {
    int language;
    int mode;
};

class FocusRingAfterASolve : public ::testing::TestWithParam<ring_case> {};

TEST_P(FocusRingAfterASolve, LeavesEveryOtherTextAsItWasOnEveryScreenSize)
{
    for (const testing::screen_size& s : layout_sizes) {
        screen_setup setup;
        setup.width = s.width;
        setup.height = s.height;
        setup.os = s.os;
        setup.language = GetParam().language;
        setup.mode = GetParam().mode;
        screen_fixture screen(setup);
        platform::stage& stage = *screen.stage;
        const std::string where = std::to_string(s.width) + "x" + std::to_string(s.height);
        if (setup.mode == 0)
            run_steps(screen, {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="});
        else
            run_steps(screen, {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "tap field_2_0", "type 5", "key ="});
        const platform::display_object* focused = stage.focused();
        ASSERT_NE(focused, nullptr) << where << ": the solve puts the focus on its first result";
        const QImage with_ring = screen.picture().convertToFormat(QImage::Format_RGB32);
        stage.set_focus(nullptr);
        const QImage without = screen.picture().convertToFormat(QImage::Format_RGB32);
        ASSERT_NE(with_ring, without) << where << ": no ring drawn";

        // What the ring goes round: the field and its frame.
        QRect box = pixels_of(focused->stage_bounds());
        if (const platform::display_object* frame = stage.find("rect_" + focused->name().substr(6)))
            box = box.united(pixels_of(frame->stage_bounds()));
        constexpr int reach = 8;  // beyond the ring's two bands
        const std::vector<std::pair<std::string, QRect>> inks = inks_beside(stage, *focused);
        for (const auto& [name, ink] : inks) {
            const QRect area = ink.intersected(box.adjusted(-reach, -reach, reach, reach)).intersected(with_ring.rect());
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (with_ring.pixel(x, y) != without.pixel(x, y)) {
                        ADD_FAILURE() << where << ": the ring on " << focused->name() << " paints over the ink of "
                                      << name << " at " << x << "," << y;
                        y = area.bottom() + 1;
                        break;
                    }
        }

        // Still a ring: drawn just beyond each side of the box, unless a
        // text's ink reach touches that side and leaves no room.
        const std::vector<std::pair<std::string, QRect>> reaches = inks_beside(stage, *focused, false);
        const auto drawn_in = [&](const QRect& strip) {
            const QRect r = strip.intersected(with_ring.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (with_ring.pixel(x, y) != without.pixel(x, y))
                        return true;
            return false;
        };
        const auto no_room = [&](const QRect& next_to) {
            return std::any_of(reaches.begin(), reaches.end(),
                               [&](const auto& reach) { return reach.second.intersects(next_to); });
        };
        const std::array<std::pair<const char*, QRect>, 4> sides{
            std::pair{"top", QRect(box.left(), box.top() - reach, box.width(), reach)},
            std::pair{"bottom", QRect(box.left(), box.bottom() + 1, box.width(), reach)},
            std::pair{"left", QRect(box.left() - reach, box.top(), reach, box.height())},
            std::pair{"right", QRect(box.right() + 1, box.top(), reach, box.height())}};
        for (const auto& [side, strip] : sides) {
            const bool touching = no_room(side == std::string("top")      ? QRect(box.left(), box.top() - 1, box.width(), 1)
                                          : side == std::string("bottom") ? QRect(box.left(), box.bottom() + 1, box.width(), 1)
                                          : side == std::string("left")   ? QRect(box.left() - 1, box.top(), 1, box.height())
                                                                          : QRect(box.right() + 1, box.top(), 1, box.height()));
            if (!touching) {
                EXPECT_TRUE(drawn_in(strip)) << where << ": no ring on the " << side << " of " << focused->name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, FocusRingAfterASolve,
                         ::testing::Values(ring_case{finnish, 0}, ring_case{finnish, 1}, ring_case{english, 0}),
                         [](const ::testing::TestParamInfo<ring_case>& info) {
                             return std::string(info.param.language == finnish ? "Finnish" : "English") +
                                    (info.param.mode == 0 ? "RightTriangle" : "Triangle");
                         });

}  // namespace
}  // namespace quilvane
