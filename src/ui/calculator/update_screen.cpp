// Everything on the calculator screen that is not a value field: the
// background layers, the toolbar, the bottom bar, the keypad and the place of
// the results panel.

#include <string>

#include "ui/calculator/calculator_screen.h"
#include "platform/stage.h"
#include "ui/calculator/calculator_formats.h"
#include "ui/calculator/control_skins.h"
#include "ui/calculator/calculator_design.h"
#include "ui/calculator/screen_rects.h"
#include "i18n/own_words.h"
#include "ui/layout/accessible_names.h"

namespace quilvane {

namespace {

constexpr std::uint32_t main_background = 0xfbfbfb;
constexpr std::uint32_t bar_face = 0xd3d3cb;
constexpr std::uint32_t key_face_style1 = 0xfbfbfb;
constexpr std::uint32_t key_face_style2 = 0xe9e9e9;

void place(platform::display_object& o, const layout_row& row)
{
    o.move(row.x, row.y);
    o.set_size(row.width, row.height);
}

}  // namespace

std::uint32_t calculator_screen::theme_colour(std::string_view role_text) const
{
    return platform::colour_of(role_text);
}

const theme_colors& calculator_screen::current_theme() const
{
    return theme_at(doc.display.mg_bgcolor);
}

platform::rect calculator_screen::panel_rect() const
{
    const std::vector<layout_row>& rows = layout.mgla_scene[0][static_cast<std::size_t>(doc.device.mg_orientation)];
    const rect panel = quilvane::panel_rect(usable_area{doc.device.mg_LEFT, doc.device.mg_TOP, doc.device.mg_screen_width, doc.device.mg_screen_height},
                                            rows[row_mode_button_0], rows[row_bottom_bar],
                                            screen_scale{doc.device.mg_screen_width, doc.device.mg_screen_height, doc.device.mg_orientation});
    return {static_cast<double>(panel.x), static_cast<double>(panel.y), static_cast<double>(panel.width),
            static_cast<double>(panel.height)};
}

void calculator_screen::update_screen()
{
    if (!layout.stage())
        return;
    // Bottom to top: what is added later lies above.
    build_background();
    build_toolbar();
    update_fields(false);
    build_bottom_bar();
    build_keypad();
    restore_view();
    name_pictograms(*layout.stage(), doc.display.mg_language, doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)]);
    if (result_webview)
        result_webview->set_accessible_name(own_word(doc.display.mg_language, own_word_id::results));
}

calculator_screen::keypad_cell calculator_screen::keypad_cell_now()
{
    const key_cell_size& standard = mg_buttons_standard[static_cast<std::size_t>(doc.solving.mg_format3 == 1)]
                                                       [static_cast<std::size_t>(doc.device.mg_orientation)];
    const keypad_grid& grid = mga_buttons_number[static_cast<std::size_t>(doc.device.mg_orientation)];
    m_row = grid.r_n;
    m_col = grid.c_n;
    const keypad_cell cell{recalculate(standard.width, scale_axis::horizontal, true), recalculate(standard.height, scale_axis::vertical, true)};
    mg_btn0_height = cell.height;
    return cell;
}

// The background button, the main background, the white screen area, the
// divider above the usable area and the keypad's backdrop.
void calculator_screen::build_background()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const int screen_w = stage.width();
    const int screen_h = stage.height();
    auto on_background = [this](platform::display_object&) { btn_bgClick(); };

    set_flat_skins(*btn_bg, theme_colour(theme.bgcolor));
    btn_bg->set_label("");
    btn_bg->move(0, 0);
    btn_bg->set_size(screen_w - 2, screen_h - 2);
    btn_bg->on_click(on_background);
    // The empty screen around the controls: nothing for a screen reader.
    btn_bg->set_accessible_role(platform::accessible_role::none);
    stage.add(*btn_bg);
    stage.set_focus_colour(theme_colour(theme.bgcolor));
    // The two full-screen layers over it let taps through to it, so that the
    // background button is what a tap on an empty part of the screen reaches.
    draw_filled_rect(*r_main_bg, main_background, 0, 0, screen_w, screen_h);
    r_main_bg->set_enabled(false);
    stage.add(*r_main_bg);
    draw_filled_rect(*r_white, theme_colour(theme.screencolor), 0, 0, screen_w, screen_h);
    r_white->on_click(on_background);
    r_white->set_enabled(false);
    stage.add(*r_white);

    // Off screen without a top offset.
    draw_filled_rect(*r_line2, theme_colour(mg_bg_color), 0, doc.device.mg_TOP - 2, screen_w, 2);
    stage.add(*r_line2);

    // Its 2-pixel gaps show as black lines between the keys.
    const keypad_cell cell = keypad_cell_now();
    const rect keypad =
        keypad_rect(usable_area{doc.device.mg_LEFT, doc.device.mg_TOP, doc.device.mg_screen_width, doc.device.mg_screen_height}, cell.height);
    draw_filled_rect(*r_black, theme_colour(mg_bg_color), keypad.x, keypad.y, keypad.width, keypad.height);
    r_black->set_visible(doc.display.mg_keyboard);
    stage.add(*r_black);
}

// Settings, back, forward, undo and history.
void calculator_screen::build_toolbar()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const std::vector<layout_row>& rows = layout.mgla_scene[0][static_cast<std::size_t>(doc.device.mg_orientation)];
    const message_row& message = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)];
    const std::uint32_t screencolor = theme_colour(theme.screencolor);
    auto on_command = [this](platform::display_object& o) { btn_Click(o); };

    set_flat_skins(*btn_info, screencolor);
    btn_info->set_label("");
    place(*btn_info, rows[row_settings]);
    btn_info_text->set_default_format(
        text_format_of("Helvetica", rows[row_settings].font, theme_colour(theme.textcolor), platform::text_align::left));
    btn_info_text->set_selectable(false);
    btn_info_text->set_multiline(true);
    btn_info_text->move(0, recalculate(10, scale_axis::vertical, true));
    btn_info_text->set_size(rows[row_settings].width, rows[row_settings].height);
    btn_info_text->set_html(message[3]);
    btn_info->add_child(*btn_info_text);
    btn_info->set_enabled(true);
    btn_info->on_click(on_command);

    struct toolbar_button {
        platform::push_button& button;
        const char* label;
        const layout_row& row;
        int shift;  // the forward button stands two widths right of back
        const platform::text_format& format;
        const platform::text_format& disabled;
    };
    const toolbar_button toolbar[] = {
        {*btn_history, ":", rows[row_history], 0, formats.btns_hFormat, formats.btns_h_dFormat},
        {*btn_back, "3", rows[row_back], 0, formats.btns_back_forward_Format, formats.btns_back_forward_d_Format},
        {*btn_forward, "4", rows[row_back], 2 * rows[row_back].width, formats.btns_back_forward_Format,
         formats.btns_back_forward_d_Format},
        {*btn_undo, "O", rows[row_undo], 0, formats.btns_undo_Format, formats.btns_undo_d_Format},
    };
    stage.add(*btn_info);
    for (const toolbar_button& t : toolbar) {
        set_flat_skins(t.button, screencolor);
        t.button.set_label(t.label);
        t.button.set_label_format(t.format);
        t.button.set_disabled_label_format(t.disabled);
        place(t.button, t.row);
        t.button.move(t.row.x + t.shift, t.row.y);
        t.button.set_enabled(false);
        t.button.set_visible(true);
        t.button.on_click(on_command);
        stage.add(t.button);
    }
}

// E-mail at the left end, clear history at the right end, show/hide in
// between with a 2-pixel gap on each side.
void calculator_screen::build_bottom_bar()
{
    platform::stage& stage = *layout.stage();
    const std::vector<layout_row>& rows = layout.mgla_scene[0][static_cast<std::size_t>(doc.device.mg_orientation)];
    const layout_row& bar = rows[row_bottom_bar];
    const int bar_top = doc.device.mg_TOP + doc.device.mg_screen_height - bar.height;
    const bool panel_view = !doc.display.mg_keyboard && doc.display.mg_ishistory;

    btn_show_hide->set_label("5");
    btn_show_hide->set_label_format(formats.btns_shFormat);
    btn_show_hide->set_disabled_label_format(formats.btns_fdFormat);
    set_flat_skins(*btn_show_hide, bar_face);
    btn_show_hide->move(doc.device.mg_LEFT + bar.width + 2, bar_top);
    btn_show_hide->set_size(doc.device.mg_screen_width - 2 * (bar.width + 2), bar.height);
    btn_show_hide->on_click([this](platform::display_object&) { btn_ClickShowHide(); });
    btn_show_hide->on_touch_end([this](platform::display_object& o) { btn_ShowHideRollOut(o); });

    btn_email->set_label("*");
    btn_email->set_label_format(formats.btns_eFormat);
    btn_email->set_disabled_label_format(formats.btns_eFormat);
    set_flat_skins(*btn_email, bar_face);
    btn_email->on_touch_end([this](platform::display_object& o) { btn_emailRollOut(o); });

    btn_email2->set_label("*");
    btn_email2->set_label_format(formats.btns_e2Format);
    btn_email2->set_disabled_label_format(formats.btns_e2Format);
    set_flat_skins(*btn_email2, 0xffffff);

    for (platform::push_button* mail : {btn_email.get(), btn_email2.get()}) {
        mail->move(doc.device.mg_LEFT, bar_top);
        mail->set_size(bar.width, bar.height);
        mail->on_click([this](platform::display_object&) { btn_emailClick(); });
    }

    btn_clearhistory->set_label("3");
    btn_clearhistory->set_label_format(formats.btns_clearhistoryFormat);
    btn_clearhistory->set_disabled_label_format(formats.btns_clearhistoryFormat);
    set_pressable_skins(*btn_clearhistory, bar_face, 0.9);
    btn_clearhistory->move(doc.device.mg_LEFT + doc.device.mg_screen_width - bar.width, bar_top);
    btn_clearhistory->set_size(bar.width, bar.height);
    btn_clearhistory->on_click([this](platform::display_object& o) { btn_Click(o); });
    btn_clearhistory->on_touch_end([this](platform::display_object& o) { btn_RollOut(o); });

    for (platform::push_button* b : {btn_show_hide.get(), btn_email.get(), btn_email2.get(), btn_clearhistory.get()}) {
        b->set_visible(panel_view);
        b->set_enabled(panel_view);
        stage.add(*b);
    }
}

// Row by row; the last column reaches the right edge and a key of n cells
// spans their gaps too.
void calculator_screen::build_keypad()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const message_row& message = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)];
    const keypad_cell cell = keypad_cell_now();
    const int W = cell.width;
    const int H = cell.height;
    const keypad_row& keys = mg_buttons_data[static_cast<std::size_t>(doc.device.mg_orientation)];
    for (int j = 0; j < m_row; ++j) {
        for (int i = 0; i < m_col; ++i) {
            const int k = j * m_col + i;
            if (k >= key_count)
                continue;
            const key_entry& e = keys[static_cast<std::size_t>(k)];
            platform::push_button& key = *ma_btns[static_cast<std::size_t>(k)];
            int width = W;
            if (i == m_col - 1) {
                width = doc.device.mg_screen_width - (m_col - 1) * (W + 2);
            } else if (e.width == 0) {
                width = 0;
            } else {
                const int w = recalculate(e.width, scale_axis::horizontal, true);
                const int n = W > 0 ? w / W : 0;
                if (n >= 2)
                    width = n * W + 2 * (n - 1);
            }
            key.move(doc.device.mg_LEFT + (W + 2) * i, doc.device.mg_TOP + doc.device.mg_screen_height - (H + 2) * m_row + 2 + (H + 2) * j);
            key.set_size(width, H);

            if (e.style == "btn_style0") {
                set_pressable_skins(key, theme_colour(theme.bgcolor), 0.95);
                key.set_label_format(formats.style0_Format);
                key.set_disabled_label_format(formats.style0_Format);
                key.set_name("=");
                key.set_label(message[14]);
                key.set_accessible_name("");  // its caption says it
            } else {
                const bool style2 = e.style == "btn_style2";
                set_pressable_skins(key, style2 ? key_face_style2 : key_face_style1, 0.9);
                key.set_label_format(style2 ? formats.style2_Format : formats.style1_Format);
                key.set_disabled_label_format(formats.btns_fdFormat);
                key.set_name(std::to_string(k));
                key.set_label(e.label);
                key.set_accessible_name(key_name(e.label, doc.display.mg_language));  // "" for a digit: its label
            }
            const bool usable = !key.label().empty();
            key.set_visible(doc.display.mg_keyboard && usable);
            key.set_enabled(usable);
            // The empty cell holds no key: nothing for a screen reader either.
            key.set_accessible_role(usable ? platform::accessible_role::automatic : platform::accessible_role::none);
            key.on_touch_end([this](platform::display_object& o) { btn_RollOut(o); });
            key.on_click([this](platform::display_object& o) { btn_Click(o); });
            stage.add(key);
        }
    }
}

// The view, the panel and the toolbar as they were before the build, and a
// solution shown before the settings screen solved again, silently.
void calculator_screen::restore_view()
{
    const bool panel_view = !doc.display.mg_keyboard && doc.display.mg_ishistory;
    if (panel_view && result_webview)
        result_webview->put_on(*layout.stage(), panel_rect());

    update_show_hide_button();
    // The details are made again at the new panel's size.
    // A message is up in list mode too: the panel, kept across the rebuild,
    // still holds it, and the history list must not take its place.
    if (doc.display.mg_details)
        show_details();
    else if (doc.display.mg_ishistory && !doc.display.mg_message)
        show_results(doc.hist.mg_history, result_kind::history_list);
    update_toolbar();
    select_frame();
    show_hide();

    if (doc.solving.m_recalculate) {
        doc.solving.mg_result.clear();
        const solve_status solved = calculate();
        doc.finish_silent_resolve(solved == solve_status::solved);
        update_toolbar();
    }
}

}  // namespace quilvane
