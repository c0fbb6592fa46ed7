#pragma once
// What a screen reader learns of a display object: its role, its name and its
// value. The platform derives them from what the object shows (a button its
// label or caption, a text field its text, a list its selected item); a
// screen gives a role or a name where that is not enough, such as a
// pictogram's meaning or the title that names a value field.

#include <string>

namespace platform {

enum class accessible_role {
    automatic,  // from the kind: button, static text, list, document; a shape is none
    none,  // not exposed: decoration, or a caption that names its parent
    button,
    editable_text,  // a value field
    static_text,
    graphic,  // a drawing that means something, such as the triangle figure
    list,  // a drop-down list
    list_item,  // one item of a list
    document,  // the results panel
};

// "none", "button", "editable_text", "static_text", "graphic", "list", "list_item" or "document".
const char* role_name(accessible_role role);

// What the accessibility interface reports, in the role_name() words; an
// object not exposed reports "none" and empty texts.
struct accessible_report {
    std::string role = "none";
    std::string name;
    std::string value;
};

}  // namespace platform
