#pragma once
// The display surface: the content area of the main window, a display list
// of objects (z-order = order of adding, top-most last), resize events,
// synthetic taps through the real event path, and screenshots.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/key_press.h"

namespace platform {

class web_view;

class stage {
public:
    // A stage in a new main window of width x height pixels (a QApplication must exist;
    // see qt_app). The window is shown unless show is false.
    stage(int width, int height, bool show = true);
    ~stage();
    stage(const stage&) = delete;
    stage& operator=(const stage&) = delete;

    int width() const;  // the full-screen size of the surface
    int height() const;
    bool available() const;  // the surface exists and has a size
    void resize(int width, int height);  // resizes the window; raises the resize event
    void turn();  // swap width and height (Ctrl+R does the same)

    void attach_resize(std::function<void()> handler);  // replaces any earlier handler
    void detach_resize();  // safe when none
    bool resize_attached() const;

    void set_background(std::uint32_t colour);  // 0xRRGGBB behind every object
    void use_touch_points(bool on);  // input as single touch points (taps)
    bool touch_points() const;

    void add(display_object& object);  // on top of everything; re-adding moves it to the top
    void remove(display_object& object);  // off the stage; safe when not on it
    bool contains(const display_object& object) const;

    // Every object on screen, top-most last: children after their parent, then web views.
    std::vector<object_info> objects() const;
    // The top-most object of that name on the stage (visible ones first), or nullptr.
    display_object* find(const std::string& name) const;
    display_object* find_field(const std::string& field) const;
    web_view* find_web_view(const std::string& field) const;  // one that is on the stage

    // A user's tap: press and release at the centre of the top-most visible object of
    // that name, through the view, so hit testing, z-order and enabling decide who gets it.
    [[nodiscard]] bool tap(const std::string& name);  // false when no visible object has that name
    [[nodiscard]] bool tap(const display_object& object);  // false when it is not visible on the stage
    void tap_at(double x, double y);  // press and release at a stage point
    void hover_at(double x, double y);  // move the pointer there without pressing

    // A tap as a user aims it: on the visible, enabled object whose field tag or
    // name is `id` (the top-most of several; a web view by its name too), at a
    // point of it that nothing above covers, its centre when that is free.
    enum class tap_outcome {
        tapped,
        not_found,
        hidden,
        disabled,
        covered
    };
    [[nodiscard]] tap_outcome tap_element(const std::string& id);
    [[nodiscard]] tap_outcome tap_element(const display_object& object);  // that very object, aimed the same way
    // Every object on the stage, bottom first, each parent before its children.
    std::vector<display_object*> listing() const;

    // Keyboard focus among the controls (the objects a screen reader calls a
    // button, an editable text or a list), drawn as a ring in the focus colour.
    // It follows a rebuild: when the focused object leaves the stage, the
    // next object with its field tag (or name) that comes on takes it.
    void set_focus_colour(std::uint32_t colour);  // 0xRRGGBB
    display_object* focused() const;  // nullptr for none
    void set_focus(display_object* object);  // nullptr clears it
    // The controls Tab reaches now, in reading order: shown, enabled and not
    // wholly covered, line by line from the top, left to right in a line.
    std::vector<display_object*> focus_chain() const;
    // To the next (or previous) control of the chain, round the end; false when there is none.
    [[nodiscard]] bool move_focus(bool forward);

    // Key presses on the window go to the handler, which returns true when it
    // used the key; Ctrl+R turns the surface before any handler sees it. Of
    // the keys it leaves, Tab and Shift+Tab move the focus (so do Ctrl+Tab and
    // Ctrl+Shift+Tab, which a screen's own Tab rule leaves alone), and Space
    // and Enter press the focused control as a tap does.
    void attach_keys(std::function<bool(const key_press&)> handler);  // replaces any earlier one
    void detach_keys();
    // A key press and release delivered to the window through Qt's event path;
    // `sequence` names the key as a key sequence does ("7", "Backspace",
    // "Shift+Tab", "Ctrl+R"). False when it names no single key.
    [[nodiscard]] bool press_key(const std::string& sequence);

    [[nodiscard]] bool screenshot(const std::string& png_path) const;  // the surface as drawn, web views included

    struct impl;
    impl& self() const { return *impl_; }  // for the platform's own code

private:
    std::unique_ptr<impl> impl_;
};

}  // namespace platform
