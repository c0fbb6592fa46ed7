#pragma once
// A drop-down list: a closed face showing the selected item; a tap opens a
// column of rows below it (scrolled by the wheel when the items outnumber
// the visible rows); a tap on a row selects it and closes the list.

#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/skin.h"
#include "platform/text_format.h"

namespace platform {

struct list_item {
    std::string label{};
    std::string data{};  // the value as decimal text
};

class drop_down_list : public display_object {
public:
    drop_down_list();

    void set_items(const std::vector<list_item>& items);  // keeps the selection when still in range
    const std::vector<list_item>& items() const;
    void set_selected_index(int index);  // -1 for none; out of range gives -1
    int selected_index() const;
    const list_item* selected_item() const;  // nullptr for none

    void set_row_count(int rows);  // rows visible when open
    int row_count() const;
    void set_row_height(double height);  // pixels of one open row
    double row_height() const;
    void set_open_width(double width);  // width of the open rows (0: the list's width)
    double open_width() const;

    void set_skins(const skin& face);  // the closed face and the rows
    void set_text_format(const text_format& format);  // field and rows

    void open();  // raises the open event; nothing when open or disabled
    void close();  // raises the close event; nothing when closed
    bool is_open() const;
    int first_shown_row() const;  // the item in the top open row
    void select_row(int index);  // as a user's tap on an open row: select, close, change
    // What the accessibility interface reports of item `index`; role "none" when out of range.
    accessible_report item_accessible(int index) const;

    void on_open(handler h);  // {} detaches
    void on_close(handler h);
    void on_change(handler h);  // a user's choice of a row, or dispatch_change()
    void dispatch_change();  // the app raises the change event
};

}  // namespace platform
