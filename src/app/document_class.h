#pragma once
// The application: the one owner of the state (settings, solving and editing
// state, the coefficient table, the history, device and screen facts), its
// construction, the data file, and activation, deactivation and exit. The
// screens (ui/) hold a reference to it; it reaches the showing screen only
// through screen_link.

#include <array>
#include <string>
#include <vector>

#include "app/screen_link.h"
#include "i18n/catalogue.h"
#include "platform/runtime.h"
#include "results/history_store.h"
#include "solver/coefficient.h"
#include "solver/field_rules.h"

namespace quilvane {

// An item of a drop-down list: its label and its value as decimal text.
struct list_item {
    std::string label;
    std::string data;
};

// The solving state: mode, unit, the coefficient table and the result.
struct solving_state {
    int mg_format = 0;  // solving mode: 0 right triangle, 1 triangle
    int mg_format2 = 0;  // angle unit: 0 degrees, 1 radians
    int mg_format2_old = 0;  // the unit when the settings screen was opened
    int mg_format3 = 0;  // input mode: 0 is "Mode 1", 1 is "Mode 2"
    int mg_textfields_num = 8;
    std::array<coefficient_row, 2> ma_mg_Coefficients{};
    std::array<int, 2> mga_filledin{0, 0};
    std::array<int, 2> mga_min_filledin{min_filled_of(0), min_filled_of(1)};
    bool mg_is_solved = false;
    bool m_recalculate = false;
    // Of two triangles that fit, the fields showed the second when the
    // settings screen was opened: the re-solve on return shows it again.
    bool m_second_shown = false;
    std::string mg_result;  // text for the results panel
    std::string m_result;  // result text of the solve in progress
    int mg_selected_index1 = -1;
    int mg_selected_index2 = 0;
    last_key mg_LastKey = last_key::digit;
    bool mg_period = false;
    int mg_maxChars = 7;
};

// Precision and limits of the numbers shown.
struct precision_limits {
    int mg_decimal_max = 7;
    int mg_round = 1;
    int mg_DP_max = 2;
    int m_DP_max = 0;
    int mg_DP_round = 1;
    double mg_max_round = 1000000000000000.0;
    double mg_nMax = 999999999999999.0;
    // The circle constant is <cmath>'s M_PI, 3.141592653589793 as a double.
};

// Settings and display: language, colours, what the screen shows.
struct display_settings {
    int mg_language = 1;
    int mg_language_number = 19;
    int mg_bgcolor = 4;
    int mg_textcolor = 4;
    bool mg_keyboard = false;
    bool mg_ishistory = false;
    bool mg_details = false;  // the panel is up with the details of the shown solution
    bool mg_message = false;  // the panel is up with a rejected input's message
    bool mg_about = false;
};

// Device and screen facts.
struct device_screen {
    int mg_device = 0;  // 0 iPhone, 1 iPod, 2 iPad, 3 other
    std::string mgDevice;  // iPhone model, e.g. "10.3"
    double mg_number = 0;
    int mg_orientation = 0;  // 0 portrait, 1 landscape
    int mg_screen_width = 640;
    int mg_screen_height = 410;
    int mg_initial_width = 640;
    int mg_initial_height = 410;
    bool mg_done = false;
    int mg_marginTop = 0;  // safe-area insets chosen for the screen
    int mg_marginBottom = 0;
    int mg_LEFT = 0;  // top-left corner of the usable area, pixels
    int mg_TOP = 0;
    int mg_current_screen = 0;  // 0 calculator, 1 settings; set by the entry routines
};

// The option lists of the settings screen.
struct option_lists {
    std::vector<list_item> mg_format_data;
    std::vector<list_item> mg_format2_data;
    std::vector<list_item> mg_format3_data;
    std::vector<list_item> mg_dp_data;
    std::vector<list_item> mg_lang_data;
};

class document_class {
public:
    explicit document_class(platform::runtime& runtime);

    // --- The state, in records of the kinds above ------------------------------
    solving_state solving;
    precision_limits precision;
    display_settings display;
    // The catalogue, [mg_language][message]; filled once, never changed.
    const message_table& ma_mg_message = quilvane::ma_mg_message();
    history_store hist;  // the history of solutions and the undo snapshot (results/)
    device_screen device;
    option_lists lists;

    // --- Changes with rules (app/document_changes.cpp) ---------------------------
    // The screen resolution the runtime reports: a side of 0 or less keeps the
    // size it had; the orientation follows the size kept.
    void take_screen_resolution(int width, int height);
    // The working copy of the decimal places and both rounding powers, from
    // mg_decimal_max and mg_DP_max: a new setting counts from here on.
    void refresh_rounding_powers();
    // Entering the calculator screen: a shown solution becomes a pending
    // silent re-solve, the screen counts as not built, the panel and the
    // result in progress go, and without a selection the keypad is hidden.
    void start_calculator_entry();
    // The silent re-solve of a build is over: the fields show a solution
    // when it found one.
    void finish_silent_resolve(bool solved);
    // The keypad state of a field with nothing typed: no last key, no period.
    void reset_key_state();
    // The keypad state that a field's text implies: a period anywhere in it,
    // and the kind of its last character that is not white space.
    void take_key_state_of(const std::string& text);
    // Over to the settings screen: the angle unit in force, to tell later
    // whether it changed.
    void record_angle_unit();
    // Back from the settings screen: a changed angle unit makes the fields
    // solve again (their typed angles are converted), solved or not.
    void resolve_if_unit_changed();
    // The colour theme of that index; false, and nothing changes, for an
    // index that names no theme.
    [[nodiscard]] bool choose_theme(int index);
    // The mode, unit, filled count and key state in force, with these values
    // for the mode's row, as a history record.
    history state_record(coefficient_row values) const;
    // The other way: the record's mode, unit and key state become the
    // document's, and its filled count and values those of its mode.
    void take_record(const history& record);

    // The showing screen, as lifecycle and the save need it; none in pure tests.
    void link_screen(screen_link* screen) { m_screen = screen; }
    // The resize handler of the showing screen; without one, a flag stands in.
    bool resize_handler_attached() const;
    void attach_resize_handler();
    void detach_resize_handler();
    // The showing screen's value fields into the coefficient table.
    void update_data_in();

    // --- Activation, deactivation and exit (app/lifecycle.cpp) ----------------------
    // Leaves no handler of this object with the runtime.
    ~document_class();
    document_class(const document_class&) = delete;
    document_class& operator=(const document_class&) = delete;
    // Arms each of the three handlers that is not armed; every screen build does.
    void attach_app_event_handlers();
    void onAppActivate();
    void onAppDeactivate();
    void onAppExit();

    // --- Start-up (app/) ---------------------------------------------------------
    // Busy-waits on the runtime's clock; nothing else runs meanwhile.
    void sleep(int milliseconds);

    // --- Data file "quilvane_dat.txt" (app/document_class_dat.cpp) --------------
    // Restores settings and history; a missing file keeps every default, one
    // that cannot be read leaves theme 0.
    void load_dat();
    // Writes settings and history, replacing the file atomically. False when it
    // could not be written; the old file is then kept as it was. True without
    // writing when the runtime has no storage on purpose.
    [[nodiscard]] bool save_dat();
    // Every occasion's save (deactivation, exit, OK and About): what could
    // not be saved stays in the state and is marked unsaved, so that the
    // next occasion writes it again and the settings screen can say so; the
    // showing screen hears of the outcome.
    void save_dat_or_keep_unsaved();
    // The last save failed: the file is behind the state.
    bool dat_unsaved() const { return m_dat_unsaved; }

    platform::runtime& runtime() { return m_runtime; }

private:
    platform::runtime& m_runtime;
    screen_link* m_screen = nullptr;
    bool m_resize_attached = false;  // without a screen: whether resizes are followed
    bool m_dat_unsaved = false;
};

}  // namespace quilvane
