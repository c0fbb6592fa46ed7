// The focus ring as a user sees it, in every theme: on every control Tab
// reaches, on both screens, a closed ring of a colour that stands at least
// 3:1 apart from the control's fill (its inner band) and from what lies
// round it (its outer band), and clear of a value field's frame.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/contrast.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {

using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;

constexpr int theme_count = 7;

std::uint32_t rgb(QRgb p) { return p & 0xffffff; }

std::uint32_t commonest(const std::vector<std::uint32_t>& colours)
{
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t c : colours)
        ++counts[c];
    std::uint32_t best = 0;
    int most = 0;
    for (const auto& [c, n] : counts)
        if (n > most) {
            most = n;
            best = c;
        }
    return best;
}

// What the ring drew: the pixels that changed when the control took the
// focus. Its outer band meets what lies round the control, side by side; the
// band next to the control (the ring's inner band, or a gap) meets its fill.
struct ring_seen {
    QRect bounds;
    std::array<std::uint32_t, 4> outer{};  // top, bottom, left, right: most of each side's pixels
    std::array<std::uint32_t, 4> beneath{};  // what they showed before
    std::uint32_t inner = 0;  // most of the pixels between the outer band and the control
    bool closed = false;  // all four sides drawn, each most of its length
    std::array<bool, 4> side_drawn{};  // each side drawn most of its length, at least one pixel wide
};

constexpr int band = 2;

ring_seen ring_between(const QImage& before, const QImage& after, const QRect& control)
{
    ring_seen seen;
    const auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (changed(x, y) && !control.adjusted(2 * band, 2 * band, -2 * band, -2 * band).contains(x, y))
                seen.bounds = seen.bounds.united(QRect(x, y, 1, 1));
    if (seen.bounds.isEmpty())
        return seen;
    const QRect& r = seen.bounds;
    const std::array<QRect, 4> sides{QRect(r.left(), r.top(), r.width(), band),
                                     QRect(r.left(), r.bottom() - band + 1, r.width(), band),
                                     QRect(r.left(), r.top() + band, band, r.height() - 2 * band),
                                     QRect(r.right() - band + 1, r.top() + band, band, r.height() - 2 * band)};
    seen.closed = true;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        std::vector<std::uint32_t> drawn, under;
        const QRect& side = sides[i];
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left(); x <= side.right(); ++x)
                if (changed(x, y)) {
                    drawn.push_back(rgb(after.pixel(x, y)));
                    under.push_back(rgb(before.pixel(x, y)));
                }
        seen.closed = seen.closed && static_cast<int>(drawn.size()) >= side.width() * side.height() * 8 / 10;
        seen.side_drawn[i] = static_cast<int>(drawn.size()) >= (i < 2 ? side.width() : side.height()) * 8 / 10;
        seen.outer[i] = commonest(drawn);
        seen.beneath[i] = commonest(under);
    }
    std::vector<std::uint32_t> inner;
    const QRect inner_edge = r.adjusted(band, band, -band, -band);
    const QRect hole = r.adjusted(2 * band, 2 * band, -2 * band, -2 * band);
    for (int y = inner_edge.top(); y <= inner_edge.bottom(); ++y)
        for (int x = inner_edge.left(); x <= inner_edge.right(); ++x)
            if (!hole.contains(x, y) && !control.contains(x, y))
                inner.push_back(rgb(after.pixel(x, y)));
    seen.inner = inner.empty() ? seen.outer[0] : commonest(inner);
    return seen;
}

std::uint32_t fill_of(const QImage& picture, const QRect& control)
{
    std::vector<std::uint32_t> colours;
    const QRect inside = control.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.push_back(rgb(picture.pixel(x, y)));
    return commonest(colours);
}

QRect pixels_of(const platform::display_object& o)
{
    const platform::rect r = o.stage_bounds();
    return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
}

// The sides of the box (top, bottom, left, right) where another text's ink
// reach comes within the ring's two bands: the ring narrows or leaves them there.
std::array<bool, 4> hemmed_sides(platform::stage& stage, const platform::display_object& control, const QRect& box)
{
    std::array<bool, 4> hemmed{};
    const int reach = 2 * band;
    const std::array<QRect, 4> strips{QRect(box.left(), box.top() - reach, box.width(), reach),
                                      QRect(box.left(), box.bottom() + 1, box.width(), reach),
                                      QRect(box.left() - reach, box.top(), reach, box.height()),
                                      QRect(box.right() + 1, box.top(), reach, box.height())};
    for (const platform::object_info& o : stage.objects()) {
        if (o.kind != platform::object_kind::text || !o.visible || o.name.empty() || o.name == control.name())
            continue;
        const auto* text = dynamic_cast<const platform::text_field*>(stage.find(o.name));
        if (!text)
            continue;
        const platform::rect ink = text->ink_reach();
        const platform::rect at = text->stage_bounds();
        const QRect inked = QRectF(at.x + ink.x, at.y + ink.y, ink.width, ink.height).toAlignedRect();
        for (std::size_t i = 0; i < strips.size(); ++i)
            hemmed[i] = hemmed[i] || (ink.width > 0 && inked.intersects(strips[i]));
    }
    return hemmed;
}

// Every control of the chain, focused in turn, in the view the steps lead to.
void every_ring_stands_out(screen_fixture& screen, const std::string& view, int theme)
{
    platform::stage& stage = *screen.stage;
    stage.set_focus(nullptr);
    const QImage plain = screen.picture().convertToFormat(QImage::Format_RGB32);
    const std::vector<platform::display_object*> chain = stage.focus_chain();
    ASSERT_FALSE(chain.empty());
    for (platform::display_object* control : chain) {
        const std::string where = view + ", theme " + std::to_string(theme) + ", " + control->name();
        const QRect box = pixels_of(*control);
        stage.set_focus(control);
        const QImage focused = screen.picture().convertToFormat(QImage::Format_RGB32);
        stage.set_focus(nullptr);
        const ring_seen ring = ring_between(plain, focused, box);
        // What the ring goes round: the control and a value field's frame.
        QRect round = box;
        if (control->name().rfind("field_", 0) == 0)
            if (const platform::display_object* frame = stage.find("rect_" + control->name().substr(6)))
                round = round.united(pixels_of(*frame));
        const std::array<bool, 4> hemmed = hemmed_sides(stage, *control, round);
        // Both bands all round, or at least a pixel on every side with room.
        bool closed = ring.closed;
        if (std::find(hemmed.begin(), hemmed.end(), true) != hemmed.end()) {
            closed = true;
            for (std::size_t i = 0; i < hemmed.size(); ++i)
                closed = closed && (ring.side_drawn[i] || hemmed[i]);
        }
        ASSERT_TRUE(closed) << where << " ring " << ring.bounds.x() << "," << ring.bounds.y() << " "
                            << ring.bounds.width() << "x" << ring.bounds.height() << " box " << box.x() << ","
                            << box.y() << " " << box.width() << "x" << box.height();
        const std::uint32_t fill = fill_of(plain, box);
        for (std::size_t i = 0; i < ring.outer.size(); ++i) {
            if (hemmed[i])
                continue;  // a narrowed side: the open sides show its colours
            EXPECT_GE(platform::contrast_ratio(ring.outer[i], ring.beneath[i]), 3.0)
                << where << ", side " << i << std::hex << ": ring " << ring.outer[i] << " over " << ring.beneath[i];
            // Next to the control: the ring's own colour, or its inner band where no one colour serves.
            EXPECT_GE(std::max(platform::contrast_ratio(ring.outer[i], fill), platform::contrast_ratio(ring.inner, fill)),
                      3.0)
                << where << ", side " << i << std::hex << ": ring " << ring.outer[i] << " and " << ring.inner
                << " round a fill of " << fill;
        }
        // A value field's frame stays whole: the ring goes round it, a pixel apart.
        const std::string& name = control->name();
        if (name.rfind("field_", 0) == 0)
            if (const platform::display_object* frame = stage.find("rect_" + name.substr(6))) {
                const QRect frame_box = pixels_of(*frame).adjusted(-1, -1, 1, 1);
                for (int y = ring.bounds.top(); y <= ring.bounds.bottom(); ++y)
                    for (int x = ring.bounds.left(); x <= ring.bounds.right(); ++x)
                        if (frame_box.contains(x, y) && !box.contains(x, y) && !(hemmed[0] && y < round.top()) &&
                            !(hemmed[1] && y > round.bottom()) && !(hemmed[2] && x < round.left()) &&
                            !(hemmed[3] && x > round.right()) &&
                            plain.pixel(x, y) != focused.pixel(x, y)) {
                            ADD_FAILURE() << where << ": the ring touches the frame at " << x << "," << y;
                            return;
                        }
            }
    }
}

class FocusRingInTheme : public ::testing::TestWithParam<int> {};

TEST_P(FocusRingInTheme, StandsOutOnEveryControlOfBothScreens)
{
    screen_setup setup;
    setup.theme = GetParam();
    screen_fixture screen(setup);
    every_ring_stands_out(screen, "fields view", GetParam());
    run_steps(screen, {"tap field_0_0"});
    every_ring_stands_out(screen, "keypad view", GetParam());
    run_steps(screen, {"tap btn_info"});
    every_ring_stands_out(screen, "settings", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Themes, FocusRingInTheme, ::testing::Range(0, theme_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Theme" + std::to_string(info.param);
                         });

TEST(FocusRingPlace, LeavesAControlThatCanTakeTheFocusNoMore)
{
    screen_fixture screen;
    platform::stage& stage = *screen.stage;
    platform::display_object* key = stage.find("btn_info");
    ASSERT_NE(key, nullptr);
    stage.set_focus(nullptr);
    const QImage plain = screen.picture().convertToFormat(QImage::Format_RGB32);
    stage.set_focus(key);
    ASSERT_NE(screen.picture().convertToFormat(QImage::Format_RGB32), plain);
    key->set_enabled(false);
    ASSERT_TRUE(stage.press_key("Shift"));  // any key refreshes the ring
    EXPECT_EQ(ring_between(plain, screen.picture().convertToFormat(QImage::Format_RGB32), pixels_of(*key)).bounds,
              QRect())
        << "a disabled control shows no ring";
    key->set_enabled(true);
    ASSERT_TRUE(stage.press_key("Shift"));
    EXPECT_TRUE(ring_between(plain, screen.picture().convertToFormat(QImage::Format_RGB32), pixels_of(*key)).closed)
        << "enabled again, it has the focus still";
}

}  // namespace
}  // namespace quilvane
