// Building the settings screen, bottom to top: what is added later lies above.

#include <algorithm>
#include <string>

#include "platform/stage.h"
#include "platform/text_format.h"
#include "ui/layout/drawing.h"
#include "ui/layout/make_named.h"
#include "ui/settings/settings_design.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/settings_skins.h"

namespace quilvane {

// Where a list's label stands: from x, w wide.
struct label_column {
    int x = 0;
    int width = 0;
};

using list_handler = void (settings_screen::*)();

// What a list group is made of: its names, the row of its list and anchor,
// its label, its items and the setting it shows, how many rows it opens to,
// and the handlers of its events.
struct group_design {
    const char* label_name;
    const char* list_name;
    // The indicator seen while the list is closed; opened_name is the one that takes its place
    // while the list is open.
    const char* closed_name;
    const char* opened_name;
    // The number of the label's text in the message row of the current language, as message()
    // takes it.
    int label_message;
    int row;
    int anchor_row;
    label_column (*column)(const document_class&, const layout_row& entry);
    // A pointer to a member of option_lists, not to a vector, so this constant table can name the
    // items while their contents are read from the document at each build.
    std::vector<list_item> option_lists::*items;
    // Gives the setting's value, which is looked up among the items' data; it is not a position in
    // the list.
    int (*value)(const document_class&);
    int rows_open_portrait;
    int rows_open_landscape;
    list_handler opening;
    list_handler closing;
    list_handler changing;
    list_handler indicator;
};

namespace {

constexpr std::uint32_t white = 0xffffff;

// Bands and full-screen layers below the controls.
constexpr int about_band_overhang = 150;  // the bottom band runs on below the usable area

// One line of a list label or the swatch label.
void set_label(platform::text_field& label, const std::string& text, const platform::text_format& format)
{
    label.set_multiline(false);
    label.set_selectable(false);
    label.set_default_format(format);
    label.set_text(text);
}

// The language and decimal-places labels share a line in landscape, the
// language one on the left.
label_column left_half_column(const document_class& d, const layout_row&)
{
    const int w = d.device.mg_screen_width;
    // In portrait the label keeps 50 pixels free on each side: a usable width of 480 gives one 380
    // wide. In landscape it gets the left half without a margin.
    return d.device.mg_orientation == 0 ? label_column{d.device.mg_LEFT + 50, w - 100} : label_column{d.device.mg_LEFT, w / 2};
}

// In portrait this equals the left column; the two labels are kept apart by the y of their own
// rows.
label_column right_half_column(const document_class& d, const layout_row&)
{
    const int w = d.device.mg_screen_width;
    return d.device.mg_orientation == 0 ? label_column{d.device.mg_LEFT + 50, w - 100} : label_column{d.device.mg_LEFT + w / 2, w / 2};
}

// In portrait the label spans the screen. In landscape it takes the half
// column the list stands in, centred on the list as entry 9's and 10's own
// boxes are, and wide enough for the longer translations where the text
// grows faster than the width.
label_column column_of_list(const document_class& d, const layout_row& entry)
{
    const int w = d.device.mg_screen_width;
    if (d.device.mg_orientation == 0)
        return {0, w};
    // The middle of the list decides, not its left edge. With mg_LEFT 0 and a width of 800, a list
    // at 450 that is 300 wide has its middle at 600, beyond 400, so its label runs from 400 to
    // 800.
    const bool right_column = entry.x + entry.width / 2 > d.device.mg_LEFT + w / 2;
    return {right_column ? d.device.mg_LEFT + w / 2 : d.device.mg_LEFT, w / 2};
}

// The position in this table is also the index into groups, so the order here must match whatever
// picks a group by number. It is the building order too: a later list lies above an earlier one.
const group_design group_designs[settings_list_count] = {
    {"m_LanguageTxt", "btn_language", "m_Triangle21", "m_Triangle22", 4, srow_language, srow_anchor_language,
     left_half_column, &option_lists::mg_lang_data, [](const document_class& d) { return d.display.mg_language; }, 16, 9,
     &settings_screen::btn_languageActivate, &settings_screen::btn_languageDeactivate,
     &settings_screen::btn_languageClick, &settings_screen::btn_triangle21Click},
    {"m_DecimalPlaces", "btn_DecimalPlaces", "m_Triangle31", "m_Triangle32", 15, srow_decimal_places,
     srow_anchor_decimal_places, right_half_column, &option_lists::mg_dp_data, [](const document_class& d) { return d.precision.mg_DP_max; }, 9, 9,
     &settings_screen::btn_DPActivate, &settings_screen::btn_DPDeactivate, &settings_screen::btn_DPClick,
     &settings_screen::btn_triangle31Click},
    {"m_AnglesFormat", "btn_AnglesFormat", "m_Triangle41", "m_Triangle42", 13, srow_angle_unit,
     srow_anchor_angle_unit, column_of_list, &option_lists::mg_format2_data, [](const document_class& d) { return d.solving.mg_format2; }, 2, 2,
     &settings_screen::btn_AFActivate, &settings_screen::btn_AFDeactivate, &settings_screen::btn_AFClick,
     &settings_screen::btn_triangle41Click},
    {"m_Format", "btn_Format", "m_Triangle51", "m_Triangle52", 32, srow_input_mode, srow_anchor_input_mode,
     column_of_list, &option_lists::mg_format3_data, [](const document_class& d) { return d.solving.mg_format3; }, 2, 2,
     &settings_screen::btn_FActivate, &settings_screen::btn_FDeactivate, &settings_screen::btn_FClick,
     &settings_screen::btn_triangle51Click},
};

// Copies the document's items into the stage's own item type in the same order, so an index found
// by index_of_data in the document's list also fits the drop-down.
std::vector<platform::list_item> platform_items(const std::vector<list_item>& items)
{
    std::vector<platform::list_item> out;
    out.reserve(items.size());
    for (const list_item& i : items)
        out.push_back({i.label, i.data});
    return out;
}

// Finds the item whose data is the value written as a decimal number: with data "0" and "1", the
// value 1 gives index 1. The first match counts, and -1 means that no item carries the value.
int index_of_data(const std::vector<list_item>& items, int value)
{
    const std::string data = std::to_string(value);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].data == data)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// Builds all elements anew from the document's current language, theme, orientation and view, so a
// handler changes the document first and then calls this. The builders read the scaled settings
// rows but do not scale them: after a change of size or orientation, resize_elements2 has to run
// first.
void settings_screen::init_app2()
{
    // Without a display surface there is nothing to build on.
    if (!layout.stage())
        return;
    // Comes before the builders because they assign new elements to the same members.
    retire_elements();
    m_covered.clear();  // what a closed list put back is gone with the old build

    // The input-mode items follow the language of this build.
    const message_row& text = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)];
    // Must precede build_list_groups, which copies the items into the drop-down. Only the labels
    // depend on the language; "0" and "1" are what index_of_data compares with mg_format3.
    doc.lists.mg_format3_data = {{text[33], "0"}, {text[34], "1"}};

    // These layers cover the whole surface, so they go on the stage first; added later, they would
    // hide the controls.
    build_backgrounds();
    build_save_notice();
    // The notice is created for the about view alone, while the lists, swatches and buttons below
    // are built in both views and merely shown or hidden.
    if (doc.display.mg_about)
        build_rights_notice();
    build_list_groups();
    build_swatch_label();
    build_version_text();
    build_buttons();
    build_swatches();
}

// Returns a reference into the document's message table for the current language. Neither the
// language nor n is checked here, so both must name an existing entry.
const std::string& settings_screen::message(int n) const
{
    return doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)][static_cast<std::size_t>(n)];
}

void settings_screen::build_backgrounds()
{
    platform::stage& stage = *layout.stage();
    const std::uint32_t main = platform::colour_of(current_theme().bgcolor);
    // The size of the whole surface, not of the usable area, so the backgrounds also fill the
    // strips outside the safe margins.
    const int screen_w = stage.width();
    const int screen_h = stage.height();
    const layout_row& top_band = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_top_band];

    btn_bg = make_named<platform::push_button>("btn_bg", "btn_bg");
    platform::skin face;
    face.fill = main;
    btn_bg->set_skins(face);
    btn_bg->set_label("");
    btn_bg->move(0, 0);
    btn_bg->set_size(screen_w, screen_h);
    // The empty screen around the controls: nothing for a screen reader.
    btn_bg->set_accessible_role(platform::accessible_role::none);
    stage.add(*btn_bg);
    stage.set_focus_colour(main);

    r_main_bg = make_named<platform::shape>("r_main_bg", "r_main_bg");
    draw_filled_rect(*r_main_bg, main, 0, 0, screen_w, screen_h);
    stage.add(*r_main_bg);
    r_bg2 = make_named<platform::shape>("r_bg2", "r_bg2");
    draw_filled_rect(*r_bg2, white, 0, 0, screen_w, screen_h);
    stage.add(*r_bg2);
    r_toolbar = make_named<platform::shape>("r_toolbar", "r_toolbar");
    // The band starts at the very top of the surface, so its height includes the top inset: with
    // mg_TOP 40, a row 60 high and 2 scaled to 3, it is 103 high.
    draw_filled_rect(*r_toolbar, main, 0, 0, screen_w, doc.device.mg_TOP + top_band.height + recalculate(2, scale_axis::vertical, true));
    stage.add(*r_toolbar);
}

void settings_screen::build_rights_notice()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const layout_row& e0 = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_rights];
    // The lower edge in stage coordinates: mg_TOP 40 and a usable height of 900 give 940.
    const int usable_bottom = doc.device.mg_TOP + doc.device.mg_screen_height;

    r_orange = make_named<platform::shape>("r_orange", "r_orange");
    // With the usable bottom at 940 and a row 100 high, the band starts at 840 and is drawn 250
    // high, down to 1090.
    draw_filled_rect(*r_orange, platform::colour_of(theme.bgcolor), 0, usable_bottom - e0.height, stage.width(),
                     e0.height + about_band_overhang);
    stage.add(*r_orange);

    m_rights = make_named<platform::text_field>("m_rights", "m_rights");
    m_rights->set_multiline(true);
    m_rights->set_selectable(false);
    m_rights->set_default_format(settings_text_format(e0.font, platform::colour_of(theme.btncolor)));
    // The notice's line feed breaks the line, as in the text it was written as.
    std::string notice = message(6);
    // The text is set as HTML, so each line feed becomes a break tag. The search goes on from the
    // place just replaced and still ends, because the tag contains no line feed.
    for (std::size_t at = notice.find('\n'); at != std::string::npos; at = notice.find('\n', at))
        notice.replace(at, 1, "<br>");
    m_rights->set_html(notice);
    // In the middle of the band as far as it lies in the usable area (what
    // runs on below it is a notched phone's unsafe edge, or off the screen).
    m_rights->set_vertically_centred(true);
    m_rights->move(e0.x, usable_bottom - e0.height);
    m_rights->set_size(doc.device.mg_screen_width, e0.height);
    stage.add(*m_rights);
}

void settings_screen::build_list_groups()
{
    for (int which = 0; which < settings_list_count; ++which)
        build_list_group(which);
}

// The order within a group matters: the label comes first because its text names the list for a
// screen reader, and the indicators come last so that they lie above the list.
void settings_screen::build_list_group(int which)
{
    const group_design& design = group_designs[which];
    const std::vector<layout_row>& rows = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)];
    const layout_row& entry = rows[static_cast<std::size_t>(design.row)];
    list_group& group = groups[static_cast<std::size_t>(which)];
    group.label = list_label(design, entry);
    group.list = list_of_group(design, entry);
    group.list->set_accessible_name(group.label->text());  // the label above it says what it chooses
    layout.stage()->add(*group.list);
    build_list_indicators(design, group, rows[static_cast<std::size_t>(design.anchor_row)]);
}

// Puts the label on the stage itself and returns the ownership, which the group then holds.
// list_of_group leaves adding to its caller, which first gives the list its accessible name.
std::unique_ptr<platform::text_field> settings_screen::list_label(const group_design& design, const layout_row& entry)
{
    // The font comes from the language row for every group, here and in list_of_group, so all
    // labels and lists share one text size whatever their own rows hold.
    const int list_font = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_language].font;
    const label_column column = design.column(doc, entry);
    auto label = make_named<platform::text_field>(design.label_name, design.label_name);
    set_label(*label, message(design.label_message),
              settings_text_format(list_font, platform::colour_of(current_theme().textcolor2)));
    label->move(column.x, entry.y);
    label->set_size(column.width, entry.height);
    label->set_visible(!doc.display.mg_about);
    layout.stage()->add(*label);
    return label;
}

std::unique_ptr<platform::drop_down_list> settings_screen::list_of_group(const group_design& design,
                                                                         const layout_row& entry)
{
    const theme_colors& theme = current_theme();
    const int list_font = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_language].font;
    const std::vector<list_item>& items = doc.lists.*design.items;
    const bool in_settings_view = !doc.display.mg_about;
    auto list = make_named<platform::drop_down_list>(design.list_name, design.list_name);
    platform::skin face;
    face.fill = platform::colour_of(theme.btncolor);
    face.line_width = 2;
    face.line_colour = platform::colour_of(theme.bgcolor);
    list->set_skins(face);
    list->set_text_format(settings_text_format(list_font, platform::colour_of(theme.textcolor2)));
    list->set_items(platform_items(items));
    // The lookup uses the document's items, and the same items were just handed to the list, so
    // the index refers to the same order.
    list->set_selected_index(index_of_data(items, design.value(doc)));
    // The language list opens to 16 rows in portrait but 9 in landscape; the other groups use the
    // same number in both.
    list->set_row_count(doc.device.mg_orientation == 0 ? design.rows_open_portrait : design.rows_open_landscape);
    list->set_row_height(entry.height);
    list->set_open_width(entry.width);
    // The label takes the row's own y, and the list starts 25 scaled design units below it. If 25
    // scales to 50, a row at 300 has its label at 300 and its list at 350.
    list->move(entry.x, entry.y + recalculate(25, scale_axis::vertical, true));
    list->set_size(entry.width, entry.height);
    list->set_visible(in_settings_view);
    list->set_enabled(in_settings_view);
    // The handlers are attached after the items and the selection have been set. Each lambda
    // copies the member pointer and keeps `this`, so the list must not outlive the screen whose
    // group holds it.
    list->on_open([this, h = design.opening](platform::display_object&) { (this->*h)(); });
    list->on_close([this, h = design.closing](platform::display_object&) { (this->*h)(); });
    list->on_change([this, h = design.changing](platform::display_object&) { (this->*h)(); });
    return list;
}

// The two indicators at the list's anchor: one points down and opens the
// list, the other points up and shows while it is open.
void settings_screen::build_list_indicators(const group_design& design, list_group& group, const layout_row& anchor)
{
    platform::stage& stage = *layout.stage();
    const std::uint32_t main = platform::colour_of(current_theme().bgcolor);
    const bool in_settings_view = !doc.display.mg_about;
    const double ax = anchor.x;
    const double ay = anchor.y;
    // Widths scale with the horizontal axis and the height with the vertical one, so the triangles
    // stretch with the layout around them.
    const double x4 = recalculate(4, scale_axis::horizontal, true);
    const double x8 = recalculate(8, scale_axis::horizontal, true);
    const double y6 = recalculate(6, scale_axis::vertical, true);
    auto triangle = [&](const char* name, std::vector<platform::point> corners) {
        auto s = make_named<platform::shape>(name, name);
        s->line_style(1, main);
        s->begin_fill(main);
        s->draw_polygon(corners);
        s->end_fill();
        return s;
    };
    // With the anchor at 100, 200 and a scale of 1, the corners are (100, 200), (108, 200) and
    // (104, 206), so the tip is at the bottom. The other triangle fills the same box with its tip
    // at (104, 200), so one can replace the other without a shift.
    group.closed = triangle(design.closed_name, {{ax, ay}, {ax + x8, ay}, {ax + x4, ay + y6}});
    group.closed->set_visible(in_settings_view);
    group.closed->set_enabled(in_settings_view);
    group.closed->on_click([this, h = design.indicator](platform::display_object&) { (this->*h)(); });
    stage.add(*group.closed);
    group.opened = triangle(design.opened_name, {{ax, ay + y6}, {ax + x4, ay}, {ax + x8, ay + y6}});
    // Hidden in both views at first, because a list that has just been built is closed. Unlike its
    // partner it gets no click handler here.
    group.opened->set_visible(false);
    stage.add(*group.opened);
}

void settings_screen::build_swatch_label()
{
    const std::vector<layout_row>& rows = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)];
    const layout_row& e4 = rows[srow_language];
    m_colors = make_named<platform::text_field>("m_colors", "m_colors");
    set_label(*m_colors, message(11), settings_text_format(e4.font, platform::colour_of(current_theme().bgcolor)));
    // The label's lower edge touches the top of the swatches: swatches at 700 and a language row
    // 30 high put it at 670. It borrows that row's font and height, having no row of its own.
    m_colors->move(doc.device.mg_LEFT, rows[srow_swatches].y - e4.height);
    m_colors->set_size(doc.device.mg_screen_width, e4.height);
    m_colors->set_visible(!doc.display.mg_about);
    layout.stage()->add(*m_colors);
}

void settings_screen::build_version_text()
{
    const layout_row& e11 = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_version];
    // The text is a child of a button with no visible face, so a click anywhere in the box counts,
    // not just one on the letters.
    mb_app_version = make_named<platform::push_button>("mb_app_version", "mb_app_version");
    platform::skin clear;
    clear.fill_alpha = 0;
    mb_app_version->set_skins(clear);
    mb_app_version->set_label("");
    mb_app_version->set_hand_cursor(true);
    mb_app_version->move(e11.x, e11.y);
    mb_app_version->set_size(doc.device.mg_screen_width, e11.height);
    mb_app_version->on_click([this](platform::display_object&) { mb_app_versionClick(); });

    m_app_version = make_named<platform::text_field>("m_app_version", "m_app_version");
    m_app_version->set_multiline(true);
    m_app_version->set_selectable(false);
    m_app_version->set_default_format(settings_text_format(e11.font, platform::colour_of(current_theme().bgcolor)));
    m_app_version->set_html("Quilvane<br>Version " + doc.runtime().version());
    // Counted from the button's corner, since the text is added to the button and not to the
    // stage; e11.x and e11.y are already in the button's position.
    m_app_version->move(0, 0);
    m_app_version->set_size(doc.device.mg_screen_width, e11.height);
    mb_app_version->add_child(*m_app_version);

    mb_app_version->set_visible(doc.display.mg_about);
    mb_app_version->set_enabled(doc.display.mg_about);
    layout.stage()->add(*mb_app_version);
}

void settings_screen::build_buttons()
{
    platform::stage& stage = *layout.stage();
    const theme_colors& theme = current_theme();
    const std::vector<layout_row>& rows = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)];
    const bool about = doc.display.mg_about;

    // Makes a finished button from a scaled row but leaves its click handler and its place on the
    // stage to the caller. One flag sets both visible and enabled, so a hidden button does not
    // stay active.
    auto text_button = [&](const char* name, const std::string& label, const layout_row& box, bool shown) {
        auto b = make_named<platform::push_button>(name, name);
        set_text_button_skins(*b, theme);
        const platform::text_format format = settings_text_format(box.font, platform::colour_of(theme.textcolor2));
        b->set_label_format(format);
        // The same format for the disabled state, so disabling a button does not change the look
        // of its label.
        b->set_disabled_label_format(format);
        b->set_label(label);
        b->move(box.x, box.y);
        b->set_size(box.width, box.height);
        b->set_visible(shown);
        b->set_enabled(shown);
        return b;
    };

    btn_terms = text_button("btn_terms", message(5), rows[srow_terms], about);
    btn_terms->on_click([this](platform::display_object&) { btn_termsClick(); });
    // A finger that lifts does not move off the button as a mouse pointer would, so the
    // rolled-over look is ended by hand. The cast relies on the handler being attached to a
    // push_button.
    btn_terms->on_touch_end([](platform::display_object& o) { static_cast<platform::push_button&>(o).roll_out(); });
    stage.add(*btn_terms);

    // OK and About stand centred in the usable area, OK lower in the about view
    // to clear the rights notice.
    layout_row ok = rows[srow_ok];
    const int usable_bottom = doc.device.mg_TOP + doc.device.mg_screen_height;
    // The row is a copy, so its x and y can be replaced here without touching the scaled table. A
    // button 120 wide on a usable width of 480 stands 180 from the left margin.
    ok.x = doc.device.mg_LEFT + (doc.device.mg_screen_width - ok.width) / 2;
    // In the about view OK clears the rights band, also on screens taller
    // than the design, where 60 units across are less than the band is high.
    int ok_lift = recalculate(about ? 60 : 10, scale_axis::horizontal, true);
    // The larger lift wins: if 60 scales to 50, the rights band is 70 high and 10 scales to 8, OK
    // is lifted 78.
    if (about)
        ok_lift = std::max(ok_lift, rows[srow_rights].height + recalculate(10, scale_axis::horizontal, true));
    // Measured up from the bottom edge: with that edge at 900, a lift of 10 and a height of 40,
    // the button starts at 850.
    ok.y = usable_bottom - ok_lift - ok.height;
    btn_ok = text_button("btn_ok", "OK", ok, true);
    btn_ok->on_click([this](platform::display_object&) { btn_okClick(); });
    stage.add(*btn_ok);

    // Copied only after ok has its final place, so About takes over its x, width, height and font
    // and just moves up.
    layout_row about_box = ok;
    // The scaled gap lies between the two buttons: in portrait, with OK at 850, 40 high, and 30
    // left unscaled, About starts at 780.
    about_box.y = ok.y - recalculate(doc.device.mg_orientation == 0 ? 30 : 10, scale_axis::horizontal, true) - ok.height;
    btn_about = text_button("btn_about", message(12), about_box, !about);
    btn_about->on_click([this](platform::display_object&) { btn_aboutClick(); });
    stage.add(*btn_about);

    // Help and the other-apps button belong to the about view and stand on their own rows,
    // independent of where OK ended up.
    m_HelpBtn = text_button("m_HelpBtn", message(9), rows[srow_help], about);
    m_HelpBtn->on_click([this](platform::display_object&) { m_HelpBtnClick(); });
    stage.add(*m_HelpBtn);
    m_OtherBtn = text_button("m_OtherBtn", message(10), rows[srow_other_apps], about);
    m_OtherBtn->on_click([this](platform::display_object&) { m_OtherBtnClick(); });
    stage.add(*m_OtherBtn);
}

}  // namespace quilvane
