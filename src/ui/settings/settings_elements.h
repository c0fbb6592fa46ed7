#pragma once
// The display objects of the settings screen, as fields of the application
// object. Every build (init_app2) creates them anew; the tear-down
// (clear_screen2) takes them off the stage.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/drop_down_list.h"
#include "platform/push_button.h"
#include "platform/shape.h"
#include "platform/text_field.h"
#include "ui/layout/screen_elements.h"

namespace quilvane {

// The four lists of the settings view, in the order of the build.
enum settings_list : int {
    list_language = 0,
    list_decimal_places = 1,
    list_angle_unit = 2,
    list_input_mode = 3
};
constexpr int settings_list_count = 4;

// One list group: its label, the list and the two indicators.
struct list_group {
    std::unique_ptr<platform::text_field> label;
    std::unique_ptr<platform::drop_down_list> list;
    std::unique_ptr<platform::shape> closed;  // points down; a click opens the list
    std::unique_ptr<platform::shape> opened;  // points up; shown while the list is open
};

struct settings_elements : screen_element_kinds {
    // Backgrounds and bands.
    own<button> btn_bg;
    own<shape> r_main_bg;
    own<shape> r_bg2;
    own<shape> r_toolbar;
    own<shape> r_orange;  // the about view's bottom band
    own<text> m_rights;  // the rights notice on it
    own<text> m_save_notice;  // in the top band: the settings could not be saved

    // The list groups: language (m_LanguageTxt, btn_language, m_Triangle21,
    // m_Triangle22), decimal places (m_DecimalPlaces, btn_DecimalPlaces,
    // m_Triangle31, m_Triangle32), angle unit (m_AnglesFormat,
    // btn_AnglesFormat, m_Triangle41, m_Triangle42) and input mode (m_Format,
    // btn_Format, m_Triangle51, m_Triangle52).
    std::array<list_group, settings_list_count> groups;

    own<text> m_colors;  // the swatch label
    own<button> mb_app_version;  // the tappable version text
    own<text> m_app_version;
    own<button> btn_terms;
    own<button> btn_ok;
    own<button> btn_about;
    own<button> m_HelpBtn;
    own<button> m_OtherBtn;
    std::vector<own<button>> ma_btn_colors;  // the seven swatches

    retired_objects m_retired;
    // Moves every object into m_retired, dropping what an earlier build left there.
    void retire_elements();
};

}  // namespace quilvane
