#pragma once
// What every thing on the stage has: identity (name, field tag, kind),
// geometry, visibility, enabling, children drawn above it, and the touch
// events the app listens for. Objects are owned by the app; the stage only
// shows them. Destroying an object takes it (and its children) off the stage.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/accessible.h"

namespace platform {

class stage;
struct object_impl;

enum class object_kind {
    shape,
    text,
    button,
    web_view,
    list
};

// "shape", "text", "button", "web_view" or "list".
const char* kind_name(object_kind kind);

// One line of the stage's listing; coordinates are stage pixels.
struct object_info {
    std::string field;  // the app's field holding the object, e.g. "ma_textFields[3]"
    std::string name;
    object_kind kind = object_kind::shape;
    double x = 0, y = 0;  // top-left corner (a shape: of its drawing)
    double width = 0, height = 0;  // unrotated box (a shape: of its drawing)
    double rotation = 0;  // degrees clockwise about the top-left corner
    bool visible = true;  // the object and every parent visible
    bool enabled = true;
    std::string text;  // plain text of a text field (and of a list's selection)
    std::string label;  // a button's label
    accessible_report accessible;  // as the accessibility interface reports it
};

// A rectangle in stage pixels.
struct rect {
    double x = 0, y = 0, width = 0, height = 0;
};

class display_object {
public:
    // Handlers get the object they were set on (the tapped child's parent when the tap bubbled).
    using handler = std::function<void(display_object&)>;

    virtual ~display_object();
    display_object(const display_object&) = delete;
    display_object& operator=(const display_object&) = delete;

    object_kind kind() const;

    void set_name(const std::string& name);  // the control's name, e.g. "field_3_0"
    const std::string& name() const;
    void set_field(const std::string& field);  // the app field holding it, e.g. "ma_btns[13]"
    const std::string& field() const;

    void move(double x, double y);  // top-left corner, parent coordinates
    double x() const;
    double y() const;
    void set_size(double width, double height);  // box of a text field, button or list (shapes ignore it)
    virtual double width() const;  // a shape: width of its drawing
    virtual double height() const;
    void set_rotation(double degrees);  // clockwise about the top-left corner
    double rotation() const;

    void set_visible(bool visible);
    bool visible() const;
    // A disabled object takes no taps: they fall through to what lies beneath.
    virtual void set_enabled(bool enabled);
    // A pointing hand while the pointer is over it, the look of a link.
    void set_hand_cursor(bool hand);
    bool enabled() const;

    // Children draw above this object, in order of adding, positioned relative to it.
    void add_child(display_object& child);
    void remove_child(display_object& child);  // safe when it is not a child
    display_object* parent() const;

    bool on_stage() const;  // on a stage itself or through its parent
    rect stage_bounds() const;  // bounding box on the stage, rotation included

    void on_click(handler h);  // press and release on it; {} detaches
    void on_touch_begin(handler h);  // press on it; {} detaches
    void on_touch_end(handler h);  // release after a press on it; {} detaches
    void click();  // raise the click event as if tapped (no hit testing)

    // For screen readers (accessible.h): a role and a name where the platform
    // cannot derive them from what the object shows.
    void set_accessible_role(accessible_role role);  // automatic: from the kind
    accessible_role accessible_role_given() const;
    void set_accessible_name(const std::string& name);  // "": from what it shows
    const std::string& accessible_name_given() const;
    // The app's current choice among its like: the selected value field, the
    // solving mode in force, the theme's swatch. Screen readers hear it.
    void set_selected(bool selected);
    bool selected() const;
    // The text on the screen that names this object (a value field's title):
    // a screen reader hears it as its label. nullptr for none; dropped when the caption goes.
    void set_caption(const display_object* caption);
    const display_object* caption() const;
    // What the accessibility interface reports of this object now.
    accessible_report accessible() const;

    // The listing line of this object (stage coordinates).
    object_info info() const;

    object_impl& impl() const { return *impl_; }  // for the platform's own code

protected:
    explicit display_object(std::unique_ptr<object_impl> impl);

private:
    std::unique_ptr<object_impl> impl_;
};

}  // namespace platform
