/*
 * Prepares the text formats of a build from theme and sizes, and adjusts the text of live fields
 * with as few layouts as it can. The formats are returned by value, so a changed theme or size
 * reaches them only through another call.
 */
#include "ui/calculator/calculator_formats.h"

#include "text/utf16.h"

namespace quilvane {

void restyle(platform::text_field& field, const platform::text_format& change)
{
    const platform::text_format now = field.format();
    // A member left unset in `change` counts as equal, so a wholly unset change does nothing,
    // while one differing member applies the whole change.
    const bool same = (!change.face || change.face == now.face) && (!change.size || change.size == now.size) &&
                      (!change.colour || change.colour == now.colour) && (!change.align || change.align == now.align) &&
                      (!change.bold || change.bold == now.bold);
    if (!same)
        field.set_format(change);
}

void shrink_to_box(platform::text_field& field)
{
    // Shorter texts fit at every size their length is given; measuring lays
    // the text out many times, so the typing of a short value skips it.
    constexpr std::size_t shortest_to_measure = 7;
    // Counted in UTF-16 units: six return here, seven are measured.
    if (utf16_length(field.text()) < shortest_to_measure)
        return;
    // A format without a size reads as 0, which keeps the loop from running.
    double size = field.format().size.value_or(0);
    // The width is measured again after each step: text of size 16 that first fits at 14 takes two
    // passes. At size 1 or below the loop ends, even if the text is still too wide.
    while (size > 1 && field.natural_width() > field.width()) {
        size -= 1;
        platform::text_format smaller;
        smaller.size = size;
        field.set_format(smaller);
    }
}

calculator_formats make_calculator_formats(const theme_colors& theme, const calculator_text_sizes& s)
{
    using platform::colour_of;
    const std::uint32_t text = colour_of(theme.textcolor);
    const std::uint32_t disabled = colour_of(theme.disabledtextcolor);
    constexpr std::uint32_t pictogram = 0x252525;

    calculator_formats f;
    f.style0_Format = text_format_of("Helvetica", s.style0, 0xffffff);
    f.style1_Format = text_format_of("Helvetica", s.style1, key_text_colour);
    f.style2_Format = text_format_of("Helvetica", s.style1, 0x434343);
    f.stylec_Format = text_format_of("Wingdings 3", s.style1, pictogram);
    // Each enabled and disabled pair shares face and size and differs only in colour.
    f.btns_hFormat = text_format_of("MS Reference Specialty", s.history_font, text);
    f.btns_h_dFormat = text_format_of("MS Reference Specialty", s.history_font, disabled);
    f.btns_back_forward_Format = text_format_of("Webdings", s.back_font, text);
    f.btns_back_forward_d_Format = text_format_of("Webdings", s.back_font, disabled);
    f.btns_undo_Format = text_format_of("Wingdings 3", s.back_font, text);
    f.btns_undo_d_Format = text_format_of("Wingdings 3", s.back_font, disabled);
    f.btns_eFormat = text_format_of("Wingdings", s.btns_e, pictogram, platform::text_align::centre, true);
    f.btns_e2Format = text_format_of("Wingdings", s.btns_e, text, platform::text_align::left, true);
    f.btns_clearhistoryFormat = text_format_of("Wingdings 2", s.style0, pictogram, platform::text_align::centre, true);
    f.btns_shFormat = text_format_of("Webdings", s.style1, pictogram);
    f.btns_fdFormat = text_format_of("Helvetica", s.style1, 0xff0000);
    return f;
}

}  // namespace quilvane
