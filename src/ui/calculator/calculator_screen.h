#pragma once
// The calculator screen: its display objects (calculator_elements) and its
// operations, working on the application's state. Built and rebuilt through
// the shared screen layout's requests.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_class.h"
#include "facts/details_document.h"
#include "platform/display_object.h"
#include "platform/key_press.h"
#include "results/palette.h"
#include "solver/solve_status.h"
#include "ui/calculator/calculator_elements.h"
#include "ui/calculator/result_kind.h"
#include "ui/calculator/triangle_figure.h"
#include "ui/layout/scale_axis.h"
#include "ui/layout/screen_layout.h"

namespace quilvane {

class calculator_screen final : public layout_target, private calculator_elements {
public:
    calculator_screen(document_class& doc, screen_layout& layout);
    ~calculator_screen();  // leaves no key handler with the stage
    calculator_screen(const calculator_screen&) = delete;
    calculator_screen& operator=(const calculator_screen&) = delete;

    // The entry routine, at start and on every return from the settings
    // screen; waits about 2 s at most for the display surface.
    void enter_calculator_screen();
    // The way to the settings screen ("btn_info"); set by whoever composes
    // the screens, so that neither screen needs the other.
    std::function<void()> on_settings;

    // What the results panel shows: whether it is on the screen, and the
    // document last loaded into it ("" before the first).
    struct panel_view {
        bool on_screen = false;
        std::string html;
    };
    panel_view results_panel() const;

    // What the session's `type` needs to know before it presses a key: the
    // command of a control (its name for the named controls, its label for
    // the others), and whether the keypad would ignore it because the
    // selected field's value is at its length limit.
    static std::string command_of(const std::string& name, const std::string& label);
    bool over_length_limit(const std::string& command) const;

private:
    // layout_target: the screen layout tears the screen down, scales and
    // builds it through this interface only.
    void tear_down() override { clear_screen(true); }
    void scale() override { layout.resize_elements(); }
    void build(bool first) override { init_app(first); }
    // The value fields into the coefficient table.
    void update_data_in() override;

    // --- Build and tear-down ----------------------------------------------
    void init_app(bool first);
    void update_screen();  // all but the working area
    void update_fields(bool refreshToolbar);  // mode buttons, figure, value fields
    void update_frames(bool recompute);  // frames, selectability, keypad state
    void clear_fields(bool flag);
    void clear_screen(bool detachView);
    void mRemoveChild(const std::string& name);

    // --- Solving -----------------------------------------------------------
    // Solves the mode's value fields: solved when a solution was written.
    solve_status calculate();
    // The mode's coefficient row, solved, into the fields, the history and
    // the panel with its result text.
    void show_solution(std::string result);
    // The silent re-solve's outcome becomes the second triangle when that one was shown.
    void take_second_if_shown(solve_outcome& outcome);
    void clear_results();  // empties the fields the solver filled
    void update_data_out();  // the coefficient table into the value fields
    void clear_data_in();  // empties the mode's coefficient row
    void clear_fields_text(int first);  // empties fields first..7 without a change event
    int update_field0_font(int length);  // value text size for a text length
    // The present text's colour for its selectability, with `also` applied at the same time.
    void recolour_field(platform::text_field& field, const platform::text_format& also = {});
    // That colour (and weight) with `also`: what recolour_field applies.
    platform::text_format field_look(const platform::text_field& field, const platform::text_format& also) const;
    // What the change event gives a value field holding `text`: its colour and size.
    platform::text_format changed_look(const platform::text_field& field, const std::string& text);
    void field_changed(platform::display_object& field);
    int update_ml_num() const;  // number of value fields

    // --- Views: keypad, fields or panel, as mg_keyboard and mg_ishistory say
    void show_hide();
    void button_show();
    void button_hide();
    void select_frame();
    void show_hide_triangle(bool visible);
    void show_captions_around_panel();
    void update_show_hide_button();
    void show_hide_email();
    void update_buttons_view();  // key enabling
    void update_toolbar();  // history, back, forward, undo enabling

    // --- History and undo: the commands of the toolbar and the bottom bar
    void btn_historyClick();  // ":": the list of all results in the panel, or back to the keypad
    void btn_backClick();  // the entry before the one shown
    void btn_forwardClick();  // the entry after it
    void btn_clearhistoryClick();  // forgets every entry; the keypad shows
    void btn_undoClick();  // the fields as the last "C" or "CE" found them
    // The entry at the browsing position into the fields, in its own mode and
    // angle unit; nothing when the position names no entry.
    void show_instance();
    // The fields and key state as they are now, for "C" and "CE" to undo.
    void take_undo_snapshot();

    // --- Results panel: the document's frame in the theme, and loading a text
    void update_header_font();
    // The details of the shown solution come with their drawing (`images`).
    void show_results(const std::string& text, result_kind kind, const std::vector<platform::web_image>& images = {});

    // --- Details of the shown solution: the figure opens them in the panel
    // The details of the solution the fields show, or none (no solution shown).
    std::optional<solve_details> shown_details() const;
    void btn_figureClick();  // the details while a solution is shown, else a background tap
    void show_details();  // the details document into the panel, which opens
    void show_details(const solve_details& details);
    void show_triangle(int which);  // a triangle of the details into the fields, as a solve of it
    void update_figure_control();  // the figure a control with its cue while a solution is shown
    std::string m_header, m_header1, m_footter1;

    // --- Tap and touch-end handlers ------------------------------------------
    void btn_Click(platform::display_object& control);
    // One command of a tapped control (command_of); ignored as a whole when
    // over_length_limit says so.
    void process_button(const std::string& name, const std::string& label);
    // The settings button: over to the settings screen.
    void btn_infoClick();
    void btn_bgClick();
    void btn_ClickShowHide();
    void btn_emailClick();
    void field_select(platform::display_object& field);
    void btn_RollOut(platform::display_object& control);
    void btn_ShowHideRollOut(platform::display_object& control);
    void btn_emailRollOut(platform::display_object& control);

    // --- The desktop keyboard: true when the key was used -------------------
    [[nodiscard]] bool key_pressed(const platform::key_press& key);

    // --- Helpers of the build ------------------------------------------------
    const theme_colors& current_theme() const;
    std::uint32_t theme_colour(std::string_view role_text) const;
    platform::rect panel_rect() const;  // where the results panel goes
    int field_variant_now() const;
    void set_field_shown(int field, bool shown);
    int recalculate(int value, scale_axis axis, bool swap) const { return layout.recalculate(value, axis, swap); }

    document_class& doc;
    screen_layout& layout;

    // The value field that typing edits, or nullptr when none is selected.
    platform::text_field* selected_field() const;
    // The keypad key of that label ("=" for the calculate key), or nullptr.
    platform::push_button* keypad_key(const std::string& label) const;
    // Tab and Shift+Tab: a tap on the next or previous field that takes
    // input; false when no field takes input.
    [[nodiscard]] bool tab_to_field(bool forward);
    // After a solve the keyboard focus lands on the first computed value, so
    // that a screen reader says the result at once and Tab reads on.
    void focus_first_result();
    // The keypad view is up: what is typed goes to the selected value field.
    bool typing_in_progress() const;
    // A mode button: closes the keypad or the panel, and brings mode N's fields back.
    void switch_mode(int mode);
    // The handlers of process_button, one a command, and their table.
    struct key_handlers;

    // The parts of the build, each named for what it puts on the stage.
    void make_controls(bool first);
    void build_background();
    void build_toolbar();
    void build_bottom_bar();
    void build_keypad();
    void restore_view();
    void build_mode_buttons();
    figure_layout build_figure();
    void keep_base_label_on_screen(const figure_layout& figure);
    void build_details_cue(const figure_layout& figure, int font);
    void build_value_fields(const figure_layout& figure);
    void keep_above_fields();

    // How each value field's frame was last drawn, and on which shape.
    struct frame_look {
        const platform::shape* frame = nullptr;
        int line = 0;
        std::uint32_t colour = 0;
        std::uint32_t fill = 0;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const frame_look&) const = default;
    };
    std::array<frame_look, 8> m_frame_looks{};

    // The value text size steps, scaled in exact fractions for the screen
    // they were scaled for: every change event of a field asks for one.
    struct field_font_steps {
        int width = -1, height = -1, orientation = -1;
        int two = 0, four = 0, six = 0;
    };
    field_font_steps m_field_font_steps;

    // Back or forward: the fields view with no selection, the position moved, the entry shown.
    void browse_history(bool forward);
    // The document's state record with the eight fields' values.
    history fields_record() const;

    // The scaled size of a key cell in this build; also sets the grid and
    // the key height of the build.
    struct keypad_cell {
        int width = 0;
        int height = 0;
    };
    keypad_cell keypad_cell_now();
};

}  // namespace quilvane
