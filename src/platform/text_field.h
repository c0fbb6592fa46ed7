#pragma once
// A display-only text field: HTML or plain text in a box, with a default
// format for text set later and formats applied to the present text.

#include <cstdint>
#include <string>

#include "platform/display_object.h"
#include "platform/text_format.h"

namespace platform {

class text_field : public display_object {
public:
    text_field();

    void set_html(const std::string& html);  // replaces the text; takes the default format
    void set_text(const std::string& text);  // plain text, no markup; takes the default format
    // set_text, then set_format(look) unless the new text shows `look`
    // already (each property it names as the default format gives it): the
    // text and its look laid out once, not twice.
    void set_text(const std::string& text, const text_format& look);
    std::string text() const;  // the present text without markup
    std::string html() const;  // the HTML last set (or the escaped plain text)

    void set_default_format(const text_format& format);  // for text set from now on
    const text_format& default_format() const;
    void set_format(const text_format& format);  // applied to the present text, keeping what it does not name
    text_format format() const;  // the resolved format of the present text

    void set_selectable(bool selectable);  // the app's flag: may the user pick this field
    bool selectable() const;
    void set_editing(bool editing);  // typing goes into it now (a screen reader hears it editable)
    bool editing() const;
    void set_multiline(bool multiline);  // wrap at the box width (default: one line)
    bool multiline() const;
    // A text shorter than the box drawn in its middle (to the whole pixel
    // above), not at its top; default off.
    void set_vertically_centred(bool centred);
    bool vertically_centred() const;
    // Measures of the present text as laid out: the box width it needs to
    // stand on one line (gutters included), and the lines it takes in its box.
    double natural_width() const;
    int line_count() const;
    // How far the laid-out text reaches below the box's top: the top gutter
    // and every line at the box width, the last line's descent included.
    double text_height() const;
    // Where the present text's letters leave ink, as drawn, relative to the
    // box's top-left corner (an accent above the box included); an empty
    // rectangle (width and height 0) when nothing is drawn.
    rect ink_bounds() const;
    // A box sure to hold all of that ink, found from the laid-out glyphs'
    // own boxes without drawing: it may reach a pixel or so past the ink,
    // never fall short of it. Same coordinates; empty when nothing is drawn.
    rect ink_reach() const;
    void set_border(bool on, std::uint32_t colour = 0x000000);
    void set_background(bool on, std::uint32_t colour = 0xffffff);  // opaque box behind the text

    void on_change(handler h);  // the change event; {} detaches
    bool has_change() const;
    void dispatch_change();  // the app raises the change event after an edit

private:
    void put_plain(const std::string& text, const text_format* look);
};

}  // namespace platform
