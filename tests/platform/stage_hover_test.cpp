// Hover on the stage: a button shows its over look while the pointer rests on
// it and on nothing above it that takes presses; an open list's rows follow
// the pointer. The pointer moves and taps go through the view as a user's do.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "platform/drop_down_list.h"
#include "platform/push_button.h"
#include "platform/qt/object_impl.h"
#include "platform/shape.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"

namespace {

using namespace platform;

constexpr std::uint32_t up_fill = 0x101010, over_fill = 0x20c020;

void give_looks(push_button& b, const std::string& name, double x)
{
    b.set_name(name);
    b.move(x, 0);
    b.set_size(100, 100);
    b.set_skins({.fill = up_fill});
    b.set_skin(look::over, {.fill = over_fill});
}

class StageHover : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{300, 200};
    push_button left, right;

    void SetUp() override
    {
        give_looks(left, "left", 0);
        give_looks(right, "right", 150);
        screen.add(left);
        screen.add(right);
    }

    QColor pixel(int x, int y) const { return quilvane::testing::shot(screen).pixelColor(x, y); }
};

TEST_F(StageHover, TheOverLookFollowsThePointerFromButtonToButtonAndOff)
{
    screen.hover_at(50, 50);
    EXPECT_EQ(left.current_look(), look::over);
    EXPECT_EQ(right.current_look(), look::up);
    EXPECT_EQ(pixel(50, 50), QColor(QRgb(over_fill)));

    screen.hover_at(200, 50);
    EXPECT_EQ(left.current_look(), look::up);
    EXPECT_EQ(right.current_look(), look::over);
    EXPECT_EQ(pixel(50, 50), QColor(QRgb(up_fill)));
    EXPECT_EQ(pixel(200, 50), QColor(QRgb(over_fill)));

    screen.hover_at(125, 150);  // between and below them
    EXPECT_EQ(left.current_look(), look::up);
    EXPECT_EQ(right.current_look(), look::up);
}

TEST_F(StageHover, ATapLeavesTheTappedButtonOverAndTheOneBeforeUp)
{
    screen.hover_at(50, 50);
    ASSERT_TRUE(screen.tap("right"));
    EXPECT_EQ(left.current_look(), look::up);
    EXPECT_EQ(right.current_look(), look::over);  // the pointer rests on it after the release
}

TEST_F(StageHover, AButtonTakenOffAndPutBackIsOverAgainAtTheNextMove)
{
    screen.hover_at(50, 50);
    screen.remove(left);
    EXPECT_EQ(left.current_look(), look::up);
    screen.add(left);
    screen.hover_at(51, 50);
    EXPECT_EQ(left.current_look(), look::over);
}

TEST_F(StageHover, AButtonInsideAnotherHoversBothAndLeavingTheInnerKeepsTheOuter)
{
    push_button inner;
    give_looks(inner, "inner", 25);
    inner.move(25, 25);
    inner.set_size(50, 50);
    left.add_child(inner);
    screen.hover_at(50, 50);
    EXPECT_EQ(inner.current_look(), look::over);
    EXPECT_EQ(left.current_look(), look::over);
    screen.hover_at(5, 5);
    EXPECT_EQ(inner.current_look(), look::up);
    EXPECT_EQ(left.current_look(), look::over);
}

// What lies over the left button where the pointer rests.
struct cover_case {
    std::string name;
    bool enabled;
    bool visible;
    bool text;  // a text field, else a shape
    look expected;
};

class StageHoverUnderCover : public StageHover, public ::testing::WithParamInterface<cover_case> {};

TEST_P(StageHoverUnderCover, WhatTakesPressesAboveAButtonKeepsItsHover)
{
    const cover_case& c = GetParam();
    shape drawing;
    text_field label;
    display_object& cover = c.text ? static_cast<display_object&>(label) : drawing;
    drawing.begin_fill(0x0000ff);
    drawing.draw_rect(0, 0, 60, 60);
    drawing.end_fill();
    label.set_size(60, 60);
    label.set_text("x");
    cover.move(20, 20);
    cover.set_enabled(c.enabled);
    cover.set_visible(c.visible);
    screen.add(cover);

    screen.hover_at(50, 50);
    EXPECT_EQ(left.current_look(), c.expected);
    screen.hover_at(10, 10);  // beside the cover, still on the button
    EXPECT_EQ(left.current_look(), look::over);
    screen.hover_at(50, 50);
    EXPECT_EQ(left.current_look(), c.expected);
}

const std::vector<cover_case> covers{
    {"enabled shape", true, true, false, look::up},
    {"enabled text", true, true, true, look::up},
    {"disabled shape", false, true, false, look::over},
    {"disabled text", false, true, true, look::over},
    {"hidden shape", true, false, false, look::over},
};

INSTANTIATE_TEST_SUITE_P(Covers, StageHoverUnderCover, ::testing::ValuesIn(covers),
                         quilvane::test_support::case_names(&cover_case::name));

TEST_F(StageHover, TheOpenRowsOfAListFollowThePointerAndHideTheButtonsBelow)
{
    drop_down_list list;
    list.set_name("list");
    list.move(0, 100);
    list.set_size(120, 20);
    list.set_row_height(20);
    list.set_row_count(3);
    list.set_items({{"0", "0"}, {"1", "1"}, {"2", "2"}});
    list.set_selected_index(0);
    screen.add(list);
    screen.remove(left);
    give_looks(left, "left", 0);
    left.move(0, 120);
    left.set_size(100, 80);
    screen.add(left);
    list.open();
    ASSERT_TRUE(list.is_open());

    screen.hover_at(50, 150);  // the second open row, over the button
    EXPECT_EQ(list.impl().pointed_item(), 1);
    EXPECT_EQ(left.current_look(), look::up);
    screen.hover_at(50, 170);
    EXPECT_EQ(list.impl().pointed_item(), 2);
    screen.hover_at(200, 50);  // off the rows
    EXPECT_EQ(list.impl().pointed_item(), -1);
    EXPECT_EQ(right.current_look(), look::over);  // the press catcher takes no hover
}

// A press's pixel against an object's box: the stage's direct test of two
// rectangles gives what Qt's path intersection gives.
struct pixel_case {
    std::string name;
    bool text;  // a text field (whose drawing reaches past its box), else a button
    double width, height;
    QRectF pixel;  // in the object's coordinates
    bool meets;
};

class BoxAgainstPixel : public ::testing::TestWithParam<pixel_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();
};

TEST_P(BoxAgainstPixel, MeetsAsQtsPathIntersectionSays)
{
    const pixel_case& c = GetParam();
    push_button button;
    text_field field;
    display_object& object = c.text ? static_cast<display_object&>(field) : button;
    field.set_text("xyz");
    object.set_size(c.width, c.height);
    const QGraphicsItem& item = object.impl().item();
    QPainterPath path;
    path.addRect(c.pixel);
    EXPECT_EQ(item.collidesWithPath(path, Qt::IntersectsItemShape), c.meets);
    EXPECT_EQ(item.QGraphicsItem::collidesWithPath(path, Qt::IntersectsItemShape), c.meets);
}

const std::vector<pixel_case> pixels{
    {"inside", false, 100, 100, {50, 50, 1, 1}, true},
    {"at the last column", false, 100, 100, {99, 50, 1, 1}, true},
    {"touching the right edge", false, 100, 100, {100, 50, 1, 1}, false},
    {"past the right edge", false, 100, 100, {100.5, 50, 1, 1}, false},
    {"touching the left edge", false, 100, 100, {-1, 50, 1, 1}, false},
    {"overlapping the top edge", false, 100, 100, {50, -0.5, 1, 1}, true},
    {"on a box of no width", false, 0, 100, {-0.5, 50, 1, 1}, true},
    {"on a box of no size", false, 0, 0, {-0.5, -0.5, 1, 1}, false},
    {"on a text", true, 60, 20, {30, 10, 1, 1}, true},
    {"beside a text in its drawing", true, 60, 20, {61, 10, 1, 1}, false},
    {"touching a text's right edge", true, 60, 20, {60, 10, 1, 1}, true},
};

INSTANTIATE_TEST_SUITE_P(Pixels, BoxAgainstPixel, ::testing::ValuesIn(pixels),
                         quilvane::test_support::case_names(&pixel_case::name));

}  // namespace
