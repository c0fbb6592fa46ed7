#pragma once
// The settings and about screen, working on the application's state: the
// settings view (four lists, the colour swatches, About and OK) and the about
// view (version, rights notice, terms, help and other apps, OK), drawn by one
// build. Built and rebuilt through the shared screen layout's requests.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_class.h"
#include "results/palette.h"
#include "ui/layout/screen_layout.h"
#include "ui/settings/settings_elements.h"

namespace quilvane {

struct group_design;  // what one list group is made of (init_app2.cpp)

class settings_screen final : public layout_target, public settings_elements {
public:
    settings_screen(document_class& doc, screen_layout& layout);
    settings_screen(const settings_screen&) = delete;
    settings_screen& operator=(const settings_screen&) = delete;

    // The way back to the calculator screen; set by whoever composes the
    // screens, so that neither screen needs the other.
    std::function<void()> on_calculator;

    // The entry routine: scales the settings rows and builds the screen.
    void enter_settings_screen();
    // Builds the screen for the current view (mg_about), orientation,
    // language and theme.
    void init_app2();
    // Closes an open list and takes every object of the build off the stage.
    void clear_screen2();

    // --- Buttons ---------------------------------------------------------------
    void btn_okClick();
    void btn_aboutClick();
    void btn_termsClick();
    void m_HelpBtnClick();
    void m_OtherBtnClick();
    void mb_app_versionClick();

    // --- Lists: the indicators open them; opening, closing and change events
    void btn_triangle21Click();
    void btn_triangle31Click();
    void btn_triangle41Click();
    void btn_triangle51Click();
    void btn_languageActivate();
    void btn_languageDeactivate();
    void btn_languageClick();
    void btn_DPActivate();
    void btn_DPDeactivate();
    void btn_DPClick();
    void btn_AFActivate();
    void btn_AFDeactivate();
    void btn_AFClick();
    void btn_FActivate();
    void btn_FDeactivate();
    void btn_FClick();

    // --- Colour themes ---------------------------------------------------------
    // The start of a touch on a swatch.
    void btn_colorClick(platform::display_object& swatch);
    // The theme named by a swatch ("btncolor_3_0" is theme 3): stored, and the
    // screen built again in it. A name without a number between its last two
    // underscores changes nothing.
    void process_color(const std::string& name);

    // layout_target
    void tear_down() override { clear_screen2(); }
    void scale() override { layout.resize_elements2(); }
    void build(bool /*first*/) override { init_app2(); }
    void update_data_in() override {}  // no value fields here
    // While this screen shows, a failed save is said at once and a save that
    // worked takes the notice away.
    void data_file_saved(bool saved) override;

    document_class& doc;
    screen_layout& layout;

private:
    // The parts of the build, each named for what it puts on the stage.
    void build_backgrounds();
    void build_rights_notice();
    void build_list_groups();
    void build_list_group(int which);
    std::unique_ptr<platform::text_field> list_label(const group_design& design, const layout_row& entry);
    std::unique_ptr<platform::drop_down_list> list_of_group(const group_design& design, const layout_row& entry);
    void build_list_indicators(const group_design& design, list_group& group, const layout_row& anchor);
    void build_swatch_label();
    void build_version_text();
    void build_buttons();
    void build_swatches();
    // "The settings could not be saved." in the top band while the data
    // file is behind the state; one notice, in every build until a save works.
    void build_save_notice();

    // A list opened or closed; `locking` lists hide OK and the swatches while open.
    void list_opened(int which, bool locking);
    void list_closed(int which, bool locking);
    // A list's selected item's data into its setting.
    void take_choice(int which);
    void take_all_choices();
    void set_controls_locked(bool locked);
    // While a list is open, the controls its rows would lie over, wholly or
    // in part, are hidden (and put back on closing): nothing peeks out at
    // the rows' sides.
    void hide_covered(int which);
    void show_covered();
    std::vector<platform::display_object*> m_covered;
    void open_address(const std::string& address);

    const theme_colors& current_theme() const { return theme_at(doc.display.mg_bgcolor); }
    const std::string& message(int n) const;
    int recalculate(int value, scale_axis axis, bool swap) const { return layout.recalculate(value, axis, swap); }
};

// The theme index in a swatch name: the text between its last two
// underscores as an integer (ECMA-262 parseInt of that text); -1 when there
// are not two underscores or no digits stand between them.
int theme_index_of(std::string_view name);

}  // namespace quilvane
