// The four lists of the settings view: the indicators that open them, what
// their opening and closing lock, and the choice each stores at once.

#include <cstdlib>

#include "ui/settings/settings_screen.h"

namespace quilvane {

namespace {

// The list's selected item's data as an integer; `fallback` when nothing is selected.
int selected_value(const platform::drop_down_list& list, int fallback)
{
    const platform::list_item* item = list.selected_item();
    return item ? std::atoi(item->data.c_str()) : fallback;
}

}  // namespace

void settings_screen::take_choice(int which)
{
    const platform::drop_down_list* list = groups[static_cast<std::size_t>(which)].list.get();
    if (!list)
        return;
    switch (which) {
    case list_language:
        doc.mg_language = selected_value(*list, doc.mg_language);
        break;
    case list_decimal_places:
        doc.mg_DP_max = selected_value(*list, doc.mg_DP_max);
        break;
    case list_angle_unit:
        doc.mg_format2 = selected_value(*list, doc.mg_format2);
        break;
    case list_input_mode:
        doc.mg_format3 = selected_value(*list, doc.mg_format3);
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
}

void settings_screen::list_opened(int which, bool locking)
{
    list_group& g = groups[static_cast<std::size_t>(which)];
    g.closed->set_visible(false);
    g.closed->set_enabled(false);
    g.opened->set_visible(true);
    if (locking)
        set_controls_locked(true);
}

void settings_screen::list_closed(int which, bool locking)
{
    list_group& g = groups[static_cast<std::size_t>(which)];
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

void settings_screen::btn_AFActivate() { list_opened(list_angle_unit, false); }
void settings_screen::btn_AFDeactivate() { list_closed(list_angle_unit, false); }
void settings_screen::btn_AFClick() { take_choice(list_angle_unit); }

void settings_screen::btn_FActivate() { list_opened(list_input_mode, false); }
void settings_screen::btn_FDeactivate() { list_closed(list_input_mode, false); }
void settings_screen::btn_FClick() { take_choice(list_input_mode); }

}  // namespace quilvane
