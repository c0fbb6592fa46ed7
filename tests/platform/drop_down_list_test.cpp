// The drop-down list of the settings screen, driven by taps as a user would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "platform/drop_down_list.h"
#include "platform/push_button.h"
#include "platform/qt/stage_impl.h"
#include "platform/stage.h"
#include "qt_env.h"

namespace {

using namespace platform;

class DropDownList : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{410, 640};
    push_button below;  // what a tap outside the open rows would otherwise reach
    drop_down_list list;
    std::vector<std::string> events;

    void SetUp() override
    {
        below.set_name("below");
        below.set_size(410, 640);
        below.on_click([this](display_object&) { events.push_back("below"); });
        screen.add(below);
        list.set_name("btn_dp");
        list.move(100, 100);
        list.set_size(200, 30);
        list.set_row_height(20);
        list.set_row_count(3);
        list.set_open_width(220);
        list.set_items({{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
        list.set_selected_index(2);
        list.on_open([this](display_object&) { events.push_back("open"); });
        list.on_close([this](display_object&) { events.push_back("close"); });
        list.on_change([this](display_object& l) {
            events.push_back("change " + static_cast<drop_down_list&>(l).selected_item()->data);
        });
        screen.add(list);
    }

    // The centre of open row r (0 = the top open row).
    void tap_row(int r) { screen.tap_at(150, 130 + 20 * r + 10); }
};

TEST_F(DropDownList, ATapOpensItAndATapOnARowChoosesAndCloses)
{
    ASSERT_TRUE(screen.tap("btn_dp"));
    EXPECT_TRUE(list.is_open());
    // The open rows start at the selected item: rows show 2, 3, 4.
    tap_row(1);
    EXPECT_FALSE(list.is_open());
    EXPECT_EQ(list.selected_index(), 3);
    EXPECT_EQ(list.info().text, "3");
    EXPECT_EQ(events, (std::vector<std::string>{"open", "change 3", "close"}));
}

TEST_F(DropDownList, ChoosingTheSelectedRowAgainClosesWithoutAChange)
{
    ASSERT_TRUE(screen.tap("btn_dp"));
    tap_row(0);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(list.selected_index(), 2);
}

TEST_F(DropDownList, ATapOutsideTheOpenRowsClosesAndGoesNoFurther)
{
    ASSERT_TRUE(screen.tap("btn_dp"));
    screen.tap_at(20, 600);
    EXPECT_FALSE(list.is_open());
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    screen.tap_at(20, 600);  // closed now: the tap reaches what lies beneath
    EXPECT_EQ(events.back(), "below");
}

TEST_F(DropDownList, TheWheelScrollsTheOpenRows)
{
    list.set_selected_index(0);
    ASSERT_TRUE(screen.tap("btn_dp"));
    QWidget* viewport = screen.self().viewport();
    const QPointF at(150, 150);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_TRUE(list.is_open());
    tap_row(0);  // the rows now show 1, 2, 3
    EXPECT_EQ(list.selected_index(), 1);
}

TEST_F(DropDownList, TheAppOpensAndClosesItAndADisabledListStaysShut)
{
    list.open();
    list.open();  // already open: no second event
    EXPECT_TRUE(list.is_open());
    list.close();
    list.close();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));

    list.set_enabled(false);
    list.open();
    EXPECT_FALSE(list.is_open());
    screen.tap_at(150, 115);
    EXPECT_FALSE(list.is_open());
    EXPECT_EQ(events.back(), "below");  // a disabled list lets the tap through

    list.set_enabled(true);
    list.open();
    screen.remove(list);  // taken off while open: the rows go with it, silently
    EXPECT_FALSE(list.is_open());
}

TEST_F(DropDownList, SelectionStaysInRange)
{
    for (const int index : {-5, 6, 100}) {
        list.set_selected_index(index);
        EXPECT_EQ(list.selected_index(), -1) << index;
        EXPECT_EQ(list.selected_item(), nullptr);
    }
    list.set_selected_index(5);
    list.set_items({{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(list.selected_index(), -1);
    list.set_selected_index(1);
    list.set_items({{"x", "7"}, {"y", "8"}, {"z", "9"}});
    EXPECT_EQ(list.selected_item()->label, "y");
}

}  // namespace
