// The three views of the calculator screen (keypad, fields, panel) as the
// flags doc.display.mg_keyboard and doc.display.mg_ishistory choose them, and the bottom bar.

#include "ui/calculator/calculator_screen.h"
#include "platform/stage.h"

namespace quilvane {

namespace {

template <class T>
void set_shown(const std::unique_ptr<T>& object, bool shown)
{
    if (object)
        object->set_visible(shown);
}

}  // namespace

void calculator_screen::set_field_shown(int i, bool shown)
{
    const std::size_t n = static_cast<std::size_t>(i);
    set_shown(ma_textFields[n], shown);
    set_shown(ma_Titles[n], shown);
    set_shown(ma_Rect[n], shown);
}

void calculator_screen::show_hide()
{
    const bool right_triangle = doc.solving.mg_format == 0;
    if (doc.display.mg_keyboard) {
        if (result_webview)
            result_webview->take_off();
        doc.display.mg_ishistory = false;
        set_field_shown(6, false);
        set_field_shown(7, false);
        show_hide_triangle(false);
    } else if (!doc.display.mg_ishistory) {
        if (result_webview)
            result_webview->take_off();
        for (int i = 0; i < update_ml_num(); ++i)
            set_field_shown(i, !(right_triangle && i == 5));
        show_hide_triangle(true);
    } else {
        set_field_shown(6, false);
        set_field_shown(7, false);
        if (right_triangle)
            set_field_shown(5, false);
        show_hide_triangle(false);
        if (result_webview && layout.stage())
            result_webview->put_on(*layout.stage(), panel_rect());
    }
    show_captions_around_panel();
    // Typing goes into the selected field while the keypad is up.
    for (int i = 0; i < update_ml_num(); ++i)
        if (platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get())
            field->set_editing(doc.display.mg_keyboard && field->selected() && field->selectable());

    set_shown(r_black, doc.display.mg_keyboard);
    // The empty cell never shows: it holds no key.
    for (auto& key : ma_btns)
        if (key)
            key->set_visible(doc.display.mg_keyboard && !key->label().empty());

    update_show_hide_button();
    update_buttons_view();
    // The details go with the panel.
    if (doc.display.mg_keyboard || !doc.display.mg_ishistory) {
        doc.display.mg_details = false;
        doc.display.mg_message = false;
    }
    update_figure_control();
}

void calculator_screen::show_captions_around_panel()
{
    // The panel starts a little below the mode buttons, and the first row's
    // captions start above it: in the panel view they would peek out in
    // between, so the captions the panel covers go while it is up.
    const bool panel_view = !doc.display.mg_keyboard && doc.display.mg_ishistory;
    const double panel_top = panel_rect().y;
    for (std::size_t i = 0; i < ma_Titles.size(); ++i) {
        platform::text_field* title = ma_Titles[i].get();
        const platform::text_field* field = ma_textFields[i].get();
        if (!title || !field)
            continue;
        const bool peeks_out = panel_view && title->stage_bounds().y < panel_top;
        title->set_visible(field->visible() && !peeks_out);
    }
}

void calculator_screen::button_show()
{
    if (!doc.display.mg_keyboard) {
        doc.display.mg_keyboard = true;
        show_hide();
    }
}

void calculator_screen::button_hide()
{
    if (doc.display.mg_keyboard) {
        doc.display.mg_keyboard = false;
        show_hide();
    }
}

void calculator_screen::select_frame()
{
    update_frames(false);
    update_buttons_view();
    show_hide();
}

void calculator_screen::show_hide_triangle(bool visible)
{
    // In input mode 2 in portrait the fields stand on the figure: it stays.
    if (doc.solving.mg_format3 == 1 && doc.device.mg_orientation == 0)
        return;
    set_shown(m_Triangle, visible);
    for (std::size_t c = 0; c < 3; ++c) {
        set_shown(ma_angles[c], visible);
        set_shown(ma_angles2[c], visible);
        set_shown(ma_sides[c], visible);
    }
}

void calculator_screen::update_show_hide_button()
{
    const bool panel_view = !doc.display.mg_keyboard && doc.display.mg_ishistory;
    for (platform::push_button* b : {btn_show_hide.get(), btn_email.get(), btn_clearhistory.get()}) {
        if (!b)
            continue;
        b->set_visible(panel_view);
        b->set_enabled(panel_view);
    }
    if (panel_view && btn_show_hide)
        btn_show_hide->set_label("5");
    show_hide_email();
}

void calculator_screen::show_hide_email()
{
    if (!btn_email2)
        return;
    const bool shown = !doc.solving.mg_result.empty() && !doc.display.mg_keyboard && !doc.display.mg_ishistory;
    btn_email2->set_visible(shown);
    btn_email2->set_enabled(shown);
}

void calculator_screen::update_buttons_view()
{
    keypad_row& keys = mg_buttons_data[static_cast<std::size_t>(doc.device.mg_orientation)];
    for (int k = 0; k < key_count; ++k) {
        key_entry& e = keys[static_cast<std::size_t>(k)];
        e.enable = e.type == key_period && doc.solving.mg_period ? 0 : 1;
        platform::push_button* key = ma_btns[static_cast<std::size_t>(k)].get();
        // A key without a label (the empty cell) takes no taps.
        if (key)
            key->set_enabled(e.enable == 1 && !key->label().empty());
    }
}

}  // namespace quilvane
