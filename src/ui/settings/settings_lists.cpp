// The four lists of the settings view: the indicators that open them, what
// their opening and closing lock, and the choice each stores at once.

#include <algorithm>
#include <cstdlib>

#include "ui/settings/settings_screen.h"

namespace quilvane {

namespace {

// The list's selected item's data as an integer; `fallback` when nothing is selected.
int selected_value(const platform::drop_down_list& list, int fallback)
{
    // Only a missing selection gives the fallback: atoi reads data without a leading number as 0,
    // so an item's data has to begin with its integer.
    const platform::list_item* item = list.selected_item();
    return item ? std::atoi(item->data.c_str()) : fallback;
}

}  // namespace

void settings_screen::take_choice(int which)
{
    // A group without a list leaves its setting as it was, so take_all_choices can run whichever
    // view was built.
    const platform::drop_down_list* list = groups[static_cast<std::size_t>(which)].list.get();
    if (!list)
        return;
    switch (which) {
    case list_language:
        doc.display.mg_language = selected_value(*list, doc.display.mg_language);
        break;
    case list_decimal_places:
        doc.precision.mg_DP_max = selected_value(*list, doc.precision.mg_DP_max);
        break;
    case list_angle_unit:
        doc.solving.mg_format2 = selected_value(*list, doc.solving.mg_format2);
        break;
    case list_input_mode:
        doc.solving.mg_format3 = selected_value(*list, doc.solving.mg_format3);
        break;
    default:
        break;
    }
}

void settings_screen::take_all_choices()
{
    for (int which = 0; which < settings_list_count; ++which)
        take_choice(which);
}

// Unlocking shows and enables everything here without recalling an earlier state, so a control
// hidden for some other reason would come back too.
void settings_screen::set_controls_locked(bool locked)
{
    if (m_colors)
        m_colors->set_visible(!locked);
    for (auto& swatch : ma_btn_colors) {
        swatch->set_visible(!locked);
        swatch->set_enabled(!locked);
    }
    if (btn_ok) {
        btn_ok->set_visible(!locked);
        btn_ok->set_enabled(!locked);
    }
    // In landscape these lists open over About too.
    if (btn_about && doc.device.mg_orientation == 1 && !doc.display.mg_about) {
        btn_about->set_visible(!locked);
        btn_about->set_enabled(!locked);
    }
}

void settings_screen::hide_covered(int which)
{
    const platform::drop_down_list& list = *groups[static_cast<std::size_t>(which)].list;
    const platform::rect face = list.stage_bounds();
    // A short list opens only as tall as its items: with a row count of 6, 3 items and rows 30
    // high, the open part is 90 high, starting at the bottom edge of the face.
    const int shown = std::min(list.row_count(), static_cast<int>(list.items().size()));
    const platform::rect open{face.x, face.y + face.height, list.open_width() > 0 ? list.open_width() : face.width,
                              shown * list.row_height()};
    // A pixel of rounding where the rows end on a control's edge is no cover.
    constexpr double rounding = 1;
    // With the rows starting at y 110, a control ending at 111 is left alone (110 + 1 < 111
    // fails), and one ending at 112 overlaps vertically; the horizontal test must hold as well.
    auto under_rows = [&open](const platform::rect& r) {
        return r.x + rounding < open.x + open.width && open.x + rounding < r.x + r.width &&
               r.y + rounding < open.y + open.height && open.y + rounding < r.y + r.height;
    };
    std::vector<platform::display_object*> controls;
    for (int other = 0; other < settings_list_count; ++other) {
        if (other == which)
            continue;
        list_group& g = groups[static_cast<std::size_t>(other)];
        controls.insert(controls.end(), {g.label.get(), g.list.get(), g.closed.get(), g.opened.get()});
    }
    controls.insert(controls.end(), {m_colors.get(), btn_ok.get(), btn_about.get()});
    for (auto& swatch : ma_btn_colors)
        controls.push_back(swatch.get());
    // Taking only visible controls limits m_covered to what this call hid. Otherwise show_covered
    // would bring up another list's opened indicator, or a button the lock had hidden.
    for (platform::display_object* o : controls)
        if (o && o->visible() && under_rows(o->stage_bounds())) {
            o->set_visible(false);
            m_covered.push_back(o);
        }
}

void settings_screen::show_covered()
{
    // These are plain pointers to objects the build owns, so m_covered has to be emptied before
    // those objects are freed.
    for (platform::display_object* o : m_covered)
        o->set_visible(true);
    m_covered.clear();
}

// Locks before looking for covered controls, so that those the lock hides stay out of m_covered
// and come back with the unlock. The hidden closed indicator is also one of the signs by which
// clear_screen2 finds an open list.
void settings_screen::list_opened(int which, bool locking)
{
    list_group& g = groups[static_cast<std::size_t>(which)];
    g.closed->set_visible(false);
    g.closed->set_enabled(false);
    g.opened->set_visible(true);
    if (locking)
        set_controls_locked(true);
    hide_covered(which);
}

// Undoes list_opened, then sends a change on every closing, even when nothing new was picked;
// take_choice then only stores the same value again. The change goes last, when the controls and
// indicators are back in place.
void settings_screen::list_closed(int which, bool locking)
{
    list_group& g = groups[static_cast<std::size_t>(which)];
    show_covered();
    if (locking)
        set_controls_locked(false);
    g.opened->set_visible(false);
    g.closed->set_visible(true);
    g.closed->set_enabled(true);
    g.list->dispatch_change();
}

void settings_screen::btn_triangle21Click() { groups[list_language].list->open(); }
void settings_screen::btn_triangle31Click() { groups[list_decimal_places].list->open(); }
void settings_screen::btn_triangle41Click() { groups[list_angle_unit].list->open(); }
void settings_screen::btn_triangle51Click() { groups[list_input_mode].list->open(); }

// The language and decimal-places lists open over the swatches and OK.
void settings_screen::btn_languageActivate() { list_opened(list_language, true); }
void settings_screen::btn_languageDeactivate() { list_closed(list_language, true); }
void settings_screen::btn_languageClick() { take_choice(list_language); }

void settings_screen::btn_DPActivate() { list_opened(list_decimal_places, true); }
void settings_screen::btn_DPDeactivate() { list_closed(list_decimal_places, true); }
void settings_screen::btn_DPClick() { take_choice(list_decimal_places); }

// Without the lock, OK and the swatches stay usable unless hide_covered finds them under the open
// rows.
void settings_screen::btn_AFActivate() { list_opened(list_angle_unit, false); }
void settings_screen::btn_AFDeactivate() { list_closed(list_angle_unit, false); }
void settings_screen::btn_AFClick() { take_choice(list_angle_unit); }

void settings_screen::btn_FActivate() { list_opened(list_input_mode, false); }
void settings_screen::btn_FDeactivate() { list_closed(list_input_mode, false); }
void settings_screen::btn_FClick() { take_choice(list_input_mode); }

}  // namespace quilvane
