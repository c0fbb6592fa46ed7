#pragma once
// The application: the one owner of all state and every screen element.
// Member functions are defined in the folder of the subsystem they belong to.

#include <array>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "platform/runtime.h"
#include "results/history_store.h"
#include "solver/coefficient.h"
#include "ui/calculator/calculator_elements.h"
#include "ui/calculator/layout_tables.h"
#include "ui/settings/palette.h"

namespace platform {
class stage;
}

namespace quilvane {

// An item of a drop-down list: its label and its value as decimal text.
struct list_item {
    std::string label;
    std::string data;
};

// The calculator screen's display objects are fields of the base
// calculator_elements (ui/calculator/calculator_elements.h).
class document_class : public history_store, public calculator_elements {
public:
    explicit document_class(platform::runtime& runtime);

    // --- Solving state -----------------------------------------------------
    int mg_format = 0;          // solving mode: 0 right triangle, 1 triangle
    int mg_format2 = 0;         // angle unit: 0 degrees, 1 radians
    int mg_format2_old = 0;     // the unit when the settings screen was opened
    int mg_format3 = 0;         // input mode: 0 is "Mode 1", 1 is "Mode 2"
    int mg_textfields_num = 8;
    std::array<coefficient_row, 2> ma_mg_Coefficients{};
    std::array<int, 2> mga_filledin{0, 0};
    std::array<int, 2> mga_min_filledin{2, 3};
    bool mg_is_solved = false;
    bool m_recalculate = false;
    std::string mg_result;      // text for the results panel
    std::string m_result;       // result text of the solve in progress
    int mg_selected_index1 = -1;
    int mg_selected_index2 = 0;
    int mg_LastKey = 1;
    bool mg_period = false;
    int mg_maxChars = 7;

    // --- Precision and limits ----------------------------------------------
    int mg_decimal_max = 7;
    int mg_round = 1;
    int mg_DP_max = 2;
    int m_DP_max = 0;
    int mg_DP_round = 1;
    double mg_max_round = 1000000000000000.0;
    double mg_nMax = 999999999999999.0;
    // The circle constant is <cmath>'s M_PI, 3.141592653589793 as a double.

    // --- Settings and display ----------------------------------------------
    int mg_language = 1;
    int mg_language_number = 19;
    // The catalogue, [mg_language][message]; filled once, never changed.
    const message_table& ma_mg_message = quilvane::ma_mg_message();
    int mg_bgcolor = 4;
    int mg_textcolor = 4;
    bool mg_keyboard = false;
    bool mg_ishistory = false;
    bool mg_about = false;

    // --- History: the store fields come from the base history_store (results/)

    // --- Device and screen ---------------------------------------------------
    int mg_device = 0;          // 0 iPhone, 1 iPod, 2 iPad, 3 other
    std::string mgDevice;       // iPhone model, e.g. "10.3"
    double mg_number = 0;
    int mg_orientation = 0;     // 0 portrait, 1 landscape
    int mg_screen_width = 640;
    int mg_screen_height = 410;
    int mg_initial_width = 640;
    int mg_initial_height = 410;
    bool mg_done = false;
    bool mg_resizing = false;
    std::vector<double> mga_stack;

    // --- Screen geometry (ui/calculator/: scaling.cpp, resize.cpp) --------------
    // Design tables, built here once; only their titles change later.
    field_table mga_fields = make_mga_fields();    // [variant][orientation][field]
    scene_table mga_scene = make_mga_scene();      // [screen][orientation][row]
    // Scaled copies; only the current orientation's rows are kept up to date.
    field_table mgla_fields = mga_fields;
    scene_table mgla_scene = mga_scene;
    int mg_LEFT = 0;            // top-left corner of the usable area, pixels
    int mg_TOP = 0;
    int mg_marginTop = 0;       // safe-area insets chosen by is_safe_area
    int mg_marginBottom = 0;
    int mg_style0_size = 20;    // design text sizes of the keypad and toolbar
    int mg_style1_size = 32;
    int mg_btns_e_size = 24;
    int mgl_style0_size = 20;   // the same, scaled
    int mgl_style1_size = 32;
    int mgl_btns_e_size = 24;
    int mg_current_screen = 0;  // 0 calculator, 1 settings; set by the entry routines
    platform::stage* m_stage = nullptr;   // the display surface; none in pure tests

    // One design value scaled: axis 0 vertical, 1 horizontal (both with swap
    // set), 2 font (swap clear); any other axis returns the value.
    int recalculate(int value, int axis, bool swap) const;
    // Scales the style sizes, the calculator rows and all four field variants
    // of the current orientation.
    void resize_elements();
    // Scales the settings rows of the current orientation (no bottom marker).
    void resize_elements2();
    // Chooses the safe-area insets for a measured size; writes mg_marginTop and
    // mg_marginBottom; true when a safe area applies.
    bool is_safe_area(int width, int height);
    // Serves one layout request: 1 served, -1 another is being served, 0 not
    // first in the queue, -2 screen too small (100 pixels or less).
    int processResize(double stamp);
    // The display surface's resize event.
    void handleResize();
    // Queues `stamp` and serves it, retrying every 50 ms for about 2 seconds at
    // most; on success waits settle_ms, releases the guard and dequeues the
    // stamp. On giving up the stamp leaves the queue and the next resize event
    // tries again. Returns processResize's last result.
    int serve_layout_request(double stamp, int settle_ms);
    // The resize handler's registration with the display surface.
    bool resize_handler_attached() const;
    void attach_resize_handler();
    void detach_resize_handler();

    // Called by processResize, defined by the screens.
    void update_data_in();            // value fields -> coefficient table
    void clear_screen(bool detachView);
    void init_app(bool first);
    void clear_screen2();
    void init_app2();

    // --- Calculator screen (ui/calculator/) ----------------------------------------
    // The display surface the screens are built on.
    void attach_stage(platform::stage& stage);
    // The calculator screen's entry routine; waits about 2 s at most for the surface.
    void enter_calculator_screen();
    void update_screen();                      // all but the working area
    void update_fields(bool refreshToolbar);   // mode buttons, figure, value fields
    void update_frames(bool recompute);        // frames, selectability, keypad state
    // Solves the mode's value fields: 1 when a solution was written, -1 on a failure.
    int calculate();
    void clear_results();                      // empties the fields the solver filled
    int update_field0_font(int length);        // value text size for a text length
    void field_changed(platform::display_object& field);
    void clear_fields(bool flag);
    void mRemoveChild(const std::string& name);
    int update_ml_num() const;                 // number of value fields
    // Views: keypad, fields or panel, as mg_keyboard and mg_ishistory say.
    void show_hide();
    void button_show();
    void button_hide();
    void select_frame();
    void show_hide_triangle(bool visible);
    void update_show_hide_button();
    void show_hide_email();
    void update_buttons_view();                // key enabling
    void update_toolbar();                     // history, back, forward, undo enabling
    // Results panel: the document's frame in the theme, and loading a text.
    void update_header_font();
    void show_results(const std::string& text, int kind);
    std::string m_header, m_header1, m_footter1;
    // Tap and touch-end handlers.
    void btn_Click(platform::display_object& control);
    void btn_bgClick();
    void btn_ClickShowHide();
    void btn_emailClick();
    void field_select(platform::display_object& field);
    void btn_RollOut(platform::display_object& control);
    void btn_ShowHideRollOut(platform::display_object& control);
    void btn_emailRollOut(platform::display_object& control);
    // Helpers of the build.
    const theme_colors& current_theme() const;
    std::uint32_t theme_colour(std::string_view role_text) const;
    platform::rect panel_rect() const;          // where the results panel goes
    int field_variant_now() const;
    void set_field_shown(int field, bool shown);

    // --- Activation, deactivation and exit (app/lifecycle.cpp) ----------------------
    // Leaves no handler of this object with the runtime or the display surface.
    ~document_class();
    document_class(const document_class&) = delete;
    document_class& operator=(const document_class&) = delete;
    // Arms each of the three handlers that is not armed; every screen build does.
    void attach_app_event_handlers();
    void onAppActivate();
    void onAppDeactivate();
    void onAppExit();

    // --- Option lists ----------------------------------------------------------
    std::vector<list_item> mg_format_data;
    std::vector<list_item> mg_format2_data;
    std::vector<list_item> mg_format3_data;
    std::vector<list_item> mg_dp_data;
    std::vector<list_item> mg_lang_data;

    // --- Start-up (app/) ---------------------------------------------------------
    // Busy-waits on the runtime's clock; nothing else runs meanwhile.
    void sleep(int milliseconds);

    // --- Data file "quilvane_dat.txt" (app/document_class_dat.cpp) --------------
    // Restores settings and history; a missing file keeps every default, one
    // that cannot be read leaves theme 0.
    void load_dat();
    // Writes settings and history, replacing the file atomically. False when it
    // could not be written; the old file is then kept as it was.
    bool save_dat();

    platform::runtime& runtime() { return m_runtime; }

private:
    platform::runtime& m_runtime;
    bool m_resize_attached = false;   // without a stage: whether handleResize listens
};

}  // namespace quilvane
