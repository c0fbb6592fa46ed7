// The working area of the calculator screen: the two mode buttons, the
// triangle figure with its labels, and the eight value fields with captions
// and frames.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ui/calculator/calculator_screen.h"
#include "i18n/full_captions.h"
#include "text/utf16.h"
#include "i18n/catalogue.h"
#include "i18n/languages.h"
#include "platform/stage.h"
#include "ui/calculator/base_label_inks.h"
#include "ui/calculator/calculator_formats.h"
#include "ui/calculator/control_skins.h"
#include "ui/calculator/calculator_design.h"
#include "ui/calculator/screen_rects.h"
#include "ui/calculator/triangle_figure.h"

namespace quilvane {

namespace {

platform::text_format helvetica(int size, std::uint32_t colour, platform::text_align align)
{
    return text_format_of("Helvetica", size, colour, align);
}

figure_corner corner_of(const layout_row& row)
{
    return {row.x, row.y, row.width, row.height, row.font};
}

}  // namespace

int calculator_screen::field_variant_now() const
{
    return field_variant(doc.solving.mg_format, doc.solving.mg_format3);
}

void calculator_screen::update_fields(bool refreshToolbar)
{
    if (!layout.stage())
        return;
    retire_elements(false);
    build_mode_buttons();
    const figure_layout figure = build_figure();
    build_value_fields(figure);
    keep_above_fields();

    if (refreshToolbar)
        update_toolbar();
    show_hide_email();
}

// A rebuild of the working area alone (a history entry shown, a mode
// switched) puts it on top: what the screen build laid over it, the bottom
// bar and the keypad, goes back above it, or the figure would take their taps.
void calculator_screen::keep_above_fields()
{
    platform::stage& stage = *layout.stage();
    for (platform::display_object* o : {static_cast<platform::display_object*>(btn_show_hide.get()),
                                        static_cast<platform::display_object*>(btn_email.get()),
                                        static_cast<platform::display_object*>(btn_email2.get()),
                                        static_cast<platform::display_object*>(btn_clearhistory.get()),
                                        static_cast<platform::display_object*>(r_black.get())})
        if (o && stage.contains(*o))
            stage.add(*o);
    for (auto& key : ma_btns)
        if (key && stage.contains(*key))
            stage.add(*key);
}

// Flat faces in the main colour, a caption and a triangle icon.
void calculator_screen::build_mode_buttons()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const std::size_t o = static_cast<std::size_t>(doc.device.mg_orientation);
    const std::vector<layout_row>& rows = layout.mgla_scene[0][o];
    const message_row& message = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)];
    auto X = [this](int v) { return recalculate(v, scale_axis::horizontal, true); };
    auto Y = [this](int v) { return recalculate(v, scale_axis::vertical, true); };
    auto F = [this](int v) { return recalculate(v, scale_axis::font, false); };
    const std::uint32_t bgcolor = theme_colour(theme.bgcolor);
    const std::uint32_t btncolor = theme_colour(theme.btncolor);
    for (int i = 0; i < mg_combo_num; ++i) {
        const std::string index = std::to_string(i);
        const layout_row& row = rows[static_cast<std::size_t>(i)];
        auto& button = ma_btnFormats[static_cast<std::size_t>(i)];
        button = make_named<platform::push_button>("btn_format_" + index, "ma_btnFormats[" + index + "]");
        set_flat_skins(*button, bgcolor);
        button->set_label("");
        button->move(row.x, row.y);
        button->set_size(row.width, row.height);
        const platform::text_format format = helvetica(row.font - F(2), btncolor, platform::text_align::left);
        button->set_label_format(format);
        button->set_disabled_label_format(format);
        button->on_click([this](platform::display_object& b) { btn_Click(b); });
        button->set_selected(i == doc.solving.mg_format);  // a screen reader hears which mode is in force
        button->set_accessible_name(caption_in_full(doc.display.mg_language, 19 + i));  // the caption may be shortened

        auto& caption = ma_btnText[static_cast<std::size_t>(i)];
        caption = make_named<platform::text_field>("btn_format_text_" + index, "ma_btnText[" + index + "]");
        caption->set_default_format(format);
        caption->set_selectable(false);
        caption->set_multiline(true);
        caption->move(X(5), Y(8));
        caption->set_size(rows[row_mode_caption].width, rows[row_mode_caption].height);
        caption->set_html(doc.lists.mg_format_data.size() > static_cast<std::size_t>(i) ? doc.lists.mg_format_data[i].label
                                                                                        : message[19 + i]);
        button->add_child(*caption);

        auto& icon = ma_Triangles[static_cast<std::size_t>(i)];
        icon = make_named<platform::shape>("btn_format_icon_" + index, "ma_Triangles[" + index + "][0]");
        const double ox = row.width - X(45);
        const double oy = Y(5);
        const double w = X(35);
        const double h = Y(25);
        icon->line_style(X(2), btncolor);
        icon->begin_fill(bgcolor);
        if (i == 0)
            icon->draw_polygon({{ox + w, oy}, {ox + w, oy + h}, {ox, oy + h}});
        else
            icon->draw_polygon({{ox + X(17), oy}, {ox + w, oy + h}, {ox, oy + h}});
        icon->end_fill();
        button->add_child(*icon);
        stage.add(*button);
    }
}

// The figure from the corner rows of the mode and input mode, with its corner
// letters, the right-angle mark and the side labels.
figure_layout calculator_screen::build_figure()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const std::size_t o = static_cast<std::size_t>(doc.device.mg_orientation);
    const std::vector<layout_row>& rows = layout.mgla_scene[0][o];
    auto X = [this](int v) { return recalculate(v, scale_axis::horizontal, true); };
    auto Y = [this](int v) { return recalculate(v, scale_axis::vertical, true); };
    const std::uint32_t bgcolor = theme_colour(theme.bgcolor);
    const std::uint32_t btncolor = theme_colour(theme.btncolor);
    const std::uint32_t black = theme_colour(mg_bg_color);
    const int first_corner = corner_rows_of(doc.solving.mg_format, doc.solving.mg_format3);
    figure_layout figure =
        layout_figure(doc.solving.mg_format, doc.solving.mg_format3, doc.device.mg_orientation, corner_of(rows[first_corner]),
                      corner_of(rows[first_corner + 1]), corner_of(rows[first_corner + 2]), X, Y);
    const std::uint32_t outline = figure.fields_on_figure ? bgcolor : btncolor;
    const std::uint32_t fill = figure.fields_on_figure ? btncolor : bgcolor;
    const std::uint32_t corner_text = figure.fields_on_figure ? black : btncolor;
    const int label_font = rows[first_corner].font;

    m_Triangle = make_named<platform::shape>("m_Triangle", "m_Triangle");
    m_Triangle->line_style(figure.outline, outline);
    m_Triangle->begin_fill(fill);
    std::vector<platform::point> corners;
    for (const figure_point& p : figure.triangle)
        corners.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    m_Triangle->draw_polygon(corners);
    m_Triangle->end_fill();
    m_Triangle->set_accessible_role(platform::accessible_role::graphic);
    m_Triangle->set_accessible_name(caption_in_full(doc.display.mg_language, 19 + (doc.solving.mg_format == 1)));
    // While a solution is shown the figure opens its details; otherwise a
    // tap on it is a tap on the background, as it always was.
    m_Triangle->on_click([this](platform::display_object&) { btn_figureClick(); });
    build_details_cue(figure, rows[first_corner].font);
    stage.add(*m_Triangle);

    auto make_label = [&](const std::string& name, const std::string& field, const figure_label& at,
                          std::uint32_t colour, const std::string& html) {
        auto label = make_named<platform::text_field>(name, field);
        label->set_default_format(helvetica(label_font, colour, platform::text_align::centre));
        label->set_selectable(false);
        label->move(at.x, at.y);
        label->set_size(at.width, at.height);
        label->set_rotation(at.turn);
        label->set_html(html);
        return label;
    };

    static const char* const letters[3] = {"\xCE\xB1", "\xCE\xB2", "\xCE\xB3"};  // alpha, beta, gamma
    for (int c = 0; c < 3; ++c) {
        const std::string index = std::to_string(c);
        // The right triangle has no gamma label: its entry stays empty and off screen.
        const bool drawn = c < 2 || figure.has_gamma;
        ma_angles[static_cast<std::size_t>(c)] =
            make_label("angle_" + index, "ma_angles[" + index + "]", figure.corners[static_cast<std::size_t>(c)],
                       corner_text, drawn ? letters[c] : "");
        if (drawn)
            stage.add(*ma_angles[static_cast<std::size_t>(c)]);
    }

    for (int c = 0; c < 3; ++c) {
        const std::string index = std::to_string(c);
        ma_angles2[static_cast<std::size_t>(c)] = make_named<platform::shape>("mark_" + index, "ma_angles2[" + index + "]");
    }
    if (figure.has_right_angle_mark) {
        platform::shape& mark = *ma_angles2[2];
        mark.line_style(1, outline);
        mark.move_to(figure.right_angle_mark[0].x, figure.right_angle_mark[0].y);
        mark.line_to(figure.right_angle_mark[1].x, figure.right_angle_mark[1].y);
        mark.line_to(figure.right_angle_mark[2].x, figure.right_angle_mark[2].y);
        stage.add(mark);
    }

    const field_rows& field_row = layout.mgla_fields[static_cast<std::size_t>(field_variant_now())][o];
    for (int s = 0; s < 3; ++s) {
        const std::string index = std::to_string(s);
        auto& side = ma_sides[static_cast<std::size_t>(s)];
        side = make_label("side_" + index, "ma_sides[" + index + "]", figure.sides[static_cast<std::size_t>(s)], black,
                          field_row[static_cast<std::size_t>(s)].title);
        side->set_accessible_name(field_title_in_full(doc.display.mg_language, doc.solving.mg_format, s));
        side->set_visible(figure.sides_shown);
        if (figure.sides_shown)
            stage.add(*side);
    }
    keep_base_label_on_screen(figure);
    return figure;
}

// In landscape the base stands so low that its label's box runs past the
// bottom of a wide screen. The label keeps its place unless its letters would
// leave the screen, and then rises just as far, never onto the base. The
// letters measured are the caption's in every language, each in the face it
// is drawn in: the label stands alike whichever language is chosen. The
// build measured them for most sizes; the others are measured here.
void calculator_screen::keep_base_label_on_screen(const figure_layout& figure)
{
    platform::text_field& base = *ma_sides[1];
    if (!figure.sides_shown)
        return;
    const int mode = doc.solving.mg_format;
    const std::optional<caption_inks> known = base_label_inks_known(mode, base.default_format(), base.width());
    const caption_inks inks =
        known ? *known : measure_caption_inks(mode, 1, base.default_format(), base.width(), base.height());
    const int bottom = doc.device.mg_TOP + doc.device.mg_screen_height;
    const double overhang = base.y() + inks.bottom - bottom;
    if (!inks.inked || overhang <= 0)
        return;
    // The figure's fill ends where the base's outline, centred on it, begins.
    int base_y = 0;
    for (const figure_point& p : figure.triangle)
        base_y = std::max(base_y, p.y);
    const double fill_end = base_y - figure.outline / 2.0;
    constexpr double clear_of_base = 2;
    const double room = base.y() + inks.top - (fill_end + clear_of_base);
    const double lift = std::min(std::ceil(overhang), std::max(0.0, std::floor(room)));
    if (lift > 0)
        base.move(base.x(), base.y() - lift);
}

// The cue that the figure opens the details: a small badge in the accent
// colour in the empty top-left corner of the figure's box, shown by
// update_figure_control while a solution is shown.
void calculator_screen::build_details_cue(const figure_layout& figure, int font)
{
    const theme_colors& theme = current_theme();
    double left = figure.triangle[0].x, top = figure.triangle[0].y;
    for (const figure_point& p : figure.triangle) {
        left = std::min<double>(left, p.x);
        top = std::min<double>(top, p.y);
    }
    const double side = std::max(12, font * 4 / 3);
    const double x = left + figure.outline, y = top + figure.outline;
    m_details_cue = make_named<platform::shape>("details_cue", "m_details_cue");
    m_details_cue->begin_fill(theme_colour(theme.btnovercolor));
    m_details_cue->draw_rect(x, y, side, side);
    m_details_cue->end_fill();
    m_details_cue->set_accessible_role(platform::accessible_role::none);
    m_details_cue->on_click([this](platform::display_object&) { btn_figureClick(); });
    m_details_cue->set_visible(false);

    m_details_cue_text = make_named<platform::text_field>("details_cue_text", "m_details_cue_text");
    m_details_cue_text->set_default_format(helvetica(font, theme_colour(theme.screencolor), platform::text_align::centre));
    m_details_cue_text->set_selectable(false);
    m_details_cue_text->set_accessible_role(platform::accessible_role::none);
    m_details_cue_text->move(x, y + (side - font * 1.25) / 2);
    m_details_cue_text->set_size(side, side);
    m_details_cue_text->set_text("i");
    m_details_cue->add_child(*m_details_cue_text);
    m_Triangle->add_child(*m_details_cue);
}

// The value fields with their captions and frames.
void calculator_screen::build_value_fields(const figure_layout& figure)
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const std::size_t o = static_cast<std::size_t>(doc.device.mg_orientation);
    const std::uint32_t black = theme_colour(mg_bg_color);
    const field_rows& field_row = layout.mgla_fields[static_cast<std::size_t>(field_variant_now())][o];
    const screen_scale scale{doc.device.mg_screen_width, doc.device.mg_screen_height, doc.device.mg_orientation};
    const int count = update_ml_num();
    const coefficient_row& coefficients = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];
    for (int i = 0; i < count; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const std::string index = std::to_string(i);
        const layout_row& row = field_row[n];
        const bool shown = !(doc.solving.mg_format == 0 && i == 5);

        auto& title = ma_Titles[n];
        title = make_named<platform::text_field>("title_" + index + "_0", "ma_Titles[" + index + "]");
        title->set_default_format(helvetica(row.font, black, platform::text_align::centre));
        title->set_selectable(false);
        const rect caption_box = caption_rect(row, scale);
        title->move(caption_box.x, caption_box.y);
        title->set_size(caption_box.width, caption_box.height);
        title->set_html(row.title);
        const std::string title_in_full = field_title_in_full(doc.display.mg_language, doc.solving.mg_format, i);
        title->set_accessible_name(title_in_full);
        // Input mode 2 in portrait: the figure's corner letters name the angle fields.
        const bool angle_title_hidden = figure.fields_on_figure && i >= 3 && i <= 5;
        title->set_background(true, theme_colour(theme.screencolor));
        title->on_click([this](platform::display_object&) { btn_bgClick(); });

        // Drawn by update_frames, which the build runs next, as every selection does.
        auto& frame = ma_Rect[n];
        frame = make_named<platform::shape>("rect_" + index + "_0", "ma_Rect[" + index + "]");
        m_frame_looks[n] = {};

        const coefficient& entry = coefficients[n];
        auto& field = ma_textFields[n];
        field = make_named<platform::text_field>("field_" + index + "_0", "ma_textFields[" + index + "]");
        platform::text_format format = helvetica(update_field0_font(static_cast<int>(utf16_length(entry.value))),
                                                 theme_colour(theme.textcolor3), platform::text_align::centre);
        field->set_default_format(format);
        // A long value takes a smaller size: it stands in the middle of its box too.
        field->set_vertically_centred(true);
        field->move(row.x, row.y);
        field->set_size(row.width, row.height);
        field->set_text(entry.value);
        shrink_to_box(*field);
        field->set_selectable(i <= 5 ? entry.selectable : false);
        field->on_click([this](platform::display_object& f) { field_select(f); });
        field->on_change([this](platform::display_object& f) { field_changed(f); });
        // Named by its title, also where the figure's letters stand in for the title.
        field->set_accessible_role(platform::accessible_role::editable_text);
        field->set_accessible_name(title_in_full);
        if (!angle_title_hidden)
            field->set_caption(title.get());

        if (shown) {
            if (!angle_title_hidden)
                stage.add(*title);
            stage.add(*frame);
            stage.add(*field);
        } else {
            title->set_visible(false);
            frame->set_visible(false);
            field->set_visible(false);
        }
    }
}

}  // namespace quilvane
