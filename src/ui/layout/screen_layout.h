#pragma once
// What both screens share of the screen: the layout tables and their scaled
// copies, `recalculate`, the safe areas, and the layout requests that scale
// the tables and rebuild the showing screen when the screen changes size or
// turns. It is the showing screen as the application sees it (screen_link).

#include <vector>

#include "app/document_class.h"
#include "app/screen_link.h"
#include "platform/runtime.h"
#include "ui/layout/layout_row.h"
#include "ui/layout/resize_status.h"
#include "ui/layout/scale_axis.h"

namespace platform {
class stage;
}

namespace quilvane {

// A screen that layout requests build: each screen implements it.
class layout_target {
public:
    virtual void tear_down() = 0;  // off the stage before a rebuild
    virtual void scale() = 0;  // its rows for the current size
    virtual void build(bool first) = 0;  // on the stage; first: the first build of the run
    virtual void update_data_in() = 0;  // its value fields into the coefficient table
    virtual void data_file_saved(bool /*saved*/) {}  // a save's outcome while it shows

protected:
    ~layout_target() = default;
};

class screen_layout final : public screen_link {
public:
    screen_layout(document_class& doc, platform::runtime& runtime);
    ~screen_layout();
    screen_layout(const screen_layout&) = delete;
    screen_layout& operator=(const screen_layout&) = delete;

    // The display surface the screens are built on; none in pure tests.
    void attach_stage(platform::stage& stage) { m_stage = &stage; }
    platform::stage* stage() const { return m_stage; }
    // The screens that mg_current_screen 0 and 1 name.
    void set_screens(layout_target* calculator, layout_target* settings);

    // Design tables, filled by the screens; only the field titles change later.
    field_table mga_fields{};  // [variant][orientation][field]
    scene_table mga_scene{};  // [screen][orientation][row]
    // Scaled copies; only the current orientation's rows are kept up to date.
    field_table mgla_fields{};
    scene_table mgla_scene{};
    int mg_style0_size = 20;  // design text sizes of the keypad and toolbar
    int mg_style1_size = 32;
    int mg_btns_e_size = 24;
    int mgl_style0_size = 20;  // the same, scaled
    int mgl_style1_size = 32;
    int mgl_btns_e_size = 24;

    // One design value scaled: vertical and horizontal with swap set, font
    // with swap clear; any other axis returns the value.
    int recalculate(int value, scale_axis axis, bool swap) const;
    // Scales the style sizes, the calculator rows and all four field variants
    // of the current orientation.
    void resize_elements();
    // Scales the settings rows of the current orientation (no bottom marker).
    void resize_elements2();
    // Chooses the safe-area insets for a measured size; writes mg_marginTop and
    // mg_marginBottom; true when a safe area applies.
    [[nodiscard]] bool is_safe_area(int width, int height);

    // Layout requests: the queue of their stamps and the guard.
    std::vector<double> mga_stack;
    bool mg_resizing = false;
    // Serves one layout request: served, busy (another is being served), not
    // first in the queue, or too small (a side of 100 pixels or less).
    resize_status processResize(double stamp);
    // Queues `stamp` and serves it, retrying every 50 ms for about 2 seconds at
    // most; on success waits settle_ms, releases the guard and dequeues the
    // stamp. On giving up the stamp leaves the queue and the next resize event
    // tries again. Returns processResize's last result.
    resize_status serve_layout_request(double stamp, int settle_ms);
    // The display surface's resize event.
    void handleResize();

    // screen_link
    void update_data_in() override;
    bool resize_handler_attached() const override;
    void attach_resize_handler() override;
    void detach_resize_handler() override;
    void catch_up_resize() override;
    void data_file_saved(bool saved) override;

private:
    layout_target* showing() const;

    document_class& m_doc;
    platform::runtime& m_runtime;
    platform::stage* m_stage = nullptr;
    layout_target* m_calculator = nullptr;
    layout_target* m_settings = nullptr;
    bool m_resize_attached = false;  // without a stage: whether handleResize listens
    int m_laid_out_width = -1;  // the surface as the last served request measured it
    int m_laid_out_height = -1;
};

}  // namespace quilvane
