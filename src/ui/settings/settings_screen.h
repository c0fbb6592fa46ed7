#pragma once
// The settings and about screen, working on the application's state. Built
// and rebuilt through the shared screen layout's requests.

#include <functional>

#include "app/document_class.h"
#include "ui/layout/screen_layout.h"

namespace quilvane {

class settings_screen final : public layout_target {
public:
    settings_screen(document_class& doc, screen_layout& layout);
    settings_screen(const settings_screen&) = delete;
    settings_screen& operator=(const settings_screen&) = delete;

    // The way back to the calculator screen; set by whoever composes the
    // screens, so that neither screen needs the other.
    std::function<void()> on_calculator;

    void init_app2();
    void clear_screen2();

    // layout_target
    void tear_down() override { clear_screen2(); }
    void scale() override { layout.resize_elements2(); }
    void build(bool /*first*/) override { init_app2(); }
    void update_data_in() override {}   // no value fields here

    document_class& doc;
    screen_layout& layout;
};

}  // namespace quilvane
