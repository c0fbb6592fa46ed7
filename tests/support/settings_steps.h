#pragma once
// Steps on the settings screen as a user takes them: the info button, a
// choice in a list, and what the data file holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/drop_down_list.h"
#include "support/screen_fixture.h"

namespace quilvane::testing {

// The settings button of the calculator screen, tapped.
inline void open_settings(screen_fixture& screen)
{
    ASSERT_TRUE(screen.stage->tap("btn_info"));
    ASSERT_EQ(screen.doc->device.mg_current_screen, 1);
}

// Opens the list by a tap on it and taps the row whose data is `data`
// (scrolling the rows to it first when it is out of sight).
inline void choose(screen_fixture& screen, const std::string& list_name, const std::string& data)
{
    auto* list = dynamic_cast<platform::drop_down_list*>(screen.stage->find(list_name));
    ASSERT_TRUE(list) << list_name;
    ASSERT_TRUE(screen.stage->tap(*list)) << list_name;
    ASSERT_TRUE(list->is_open()) << list_name;
    int index = -1;
    for (std::size_t i = 0; i < list->items().size(); ++i)
        if (list->items()[i].data == data)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0) << data;
    const int row = index - list->first_shown_row();
    if (row < 0 || row >= list->row_count()) {
        list->select_row(index);
        return;
    }
    const platform::rect face = list->stage_bounds();
    const double width = list->open_width() > 0 ? list->open_width() : face.width;
    screen.stage->tap_at(face.x + width / 2, face.y + face.height + (row + 0.5) * list->row_height());
    ASSERT_FALSE(list->is_open()) << list_name;
}

// The data file as written, "" when there is none.
inline std::string data_file(const screen_fixture& screen)
{
    std::ifstream in(screen.folder / "quilvane_dat.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace quilvane::testing
