#pragma once
// The results panel's web view: renders an HTML string, is put on and taken
// off a stage at a rectangle, keeps its document while off, follows no link.
// It floats above the stage's display list, like a native view on a phone.
// A document may show drawings handed over with it, and report a tapped
// link to the app instead of following it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.h"

namespace platform {

class stage;

// A drawing that a document shows as <img src="NAME" width=.. height=..>:
// SVG text, rendered once at width x height pixels times the screen's pixel
// ratio, so that it is sharp on a dense screen.
struct web_image {
    std::string name;
    std::string svg;
    double width = 0;
    double height = 0;
};

class web_view {
public:
    web_view();
    ~web_view();
    web_view(const web_view&) = delete;
    web_view& operator=(const web_view&) = delete;

    void load_html(const std::string& html);  // replaces the document
    // The size of the document's plain text in pixels, what its "em" sizes
    // are measured against; kept for every later document.
    void set_text_size(double pixels);
    double text_size() const;  // 0 (the toolkit's own size) until set
    // Replaces the document, with the drawings it shows; an SVG that does
    // not render shows as an empty box of its size.
    void load_html(const std::string& html, const std::vector<web_image>& images);
    // A tap on a link of the document (<a href="...">) calls this with its href.
    void on_link(std::function<void(const std::string& href)> handler);
    // The box of a link's text on the stage, for a finger to aim at, with the
    // document scrolled to show it; an empty rectangle when the document has
    // no such link or the view is off.
    rect link_rect(const std::string& href) const;
    // The same for the first place the document's text reads `text` (within
    // one line).
    rect text_rect(const std::string& text) const;
    const std::string& html() const;  // the document last loaded
    std::string text() const;  // its rendered plain text

    void put_on(stage& s, const rect& viewport);  // shows it at viewport (stage pixels)
    void take_off();  // safe when off
    bool on_screen() const;
    rect viewport() const;

    void set_name(const std::string& name);
    const std::string& name() const;
    void set_field(const std::string& field);
    const std::string& field() const;
    void set_accessible_name(const std::string& name);  // what a screen reader calls the document
    const std::string& accessible_name() const;
    accessible_report accessible() const;  // as the accessibility interface reports it
    object_info info() const;

    struct impl;
    impl& self() const { return *impl_; }  // for the platform's own code

private:
    std::unique_ptr<impl> impl_;
};

}  // namespace platform
