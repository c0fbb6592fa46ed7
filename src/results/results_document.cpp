/*
 * Builds the HTML of the results panel from a theme colour and a result text. The colour goes into
 * a style sheet within fixed opening and closing pieces, while the text goes through a chain of
 * passes that work on line feeds and turn them into break tags only at the end. Joining the pieces
 * around the tidied text gives the whole document. The opening piece leaves a body and a wrapper
 * block open that the closing piece ends, so the pieces belong together. Nothing is kept between
 * calls.
 */
#include "results/results_document.h"

#include <cstddef>

#include "text/ascii_case.h"
#include "math/ecma_number.h"
#include "text/white_space.h"
#include "results/colour_text.h"

namespace quilvane {

namespace {

// The list carries its own closing semicolon, so it can stand between other declarations. Without
// it, the declaration that follows would be read as part of the font list and both would be lost.
const char* const font_families = "font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;";

// One style rule: selector, "{", declarations, "}" with nothing between rules.
std::string rule(std::string_view selector, std::string_view declarations)
{
    std::string text(selector);
    text += '{';
    text += declarations;
    text += '}';
    return text;
}

// The colour reaches div.style_green alone; the other rules are the same in every theme.
std::string style_sheet(const std::string& colour)
{
    // A std::string, because a literal can be joined to it with +, which two plain character
    // pointers do not allow.
    const std::string families = font_families;
    // Shared by sup and sub. It sets no vertical-align, so the renderer's default still raises the
    // one and lowers the other.
    const std::string superscript =
        "display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; text-align: left;";
    std::string css;
    css += rule(".math", families);
    css += rule("div.math", "width: 100%; text-align: center; word-spacing: normal;");
    css += rule("span.baseline", "font-weight: normal; vertical-align: middle;");
    css += rule("div.operator",
                "display: inline-block; position: relative; vertical-align: baseline; font-weight: normal; "
                "font-size: 1.3em; color: #000000;");
    css += rule("div.wholenumber",
                std::string("display: inline-block; position: relative; vertical-align: ") + "middle; font-weight: normal; top: -2px;" + families + " font-size: 1.1em; font-style: normal; font-variant: normal; text-decoration: none;");
    css += rule(".wholenumber span.divider", "position: absolute; top: 0px; display: none;");
    css += rule("div.fraction", "display: inline-block; position: relative; vertical-align: middle;");
    css += rule("div.numerator",
                "padding-top: 0px; padding-left: 5px; padding-right: 5px; padding-bottom: 0px; "
                "text-align: center; " +
                    families + " font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
                               "text-decoration: none;");
    // Dividers are hidden; the visible fraction bar is the top border of the denominator below.
    css += rule("div.divider", "position: absolute; top: 0px; display: none;");
    css += rule("div.denominator",
                "margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; padding-top: 0px; "
                "padding-left: 3px; padding-right: 3px; padding-bottom: 0px; text-align: center; top:-2px; " +
                    families + " font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
                               "text-decoration: none;");
    // The bar over a root is likewise the top border of this block, so it grows with the content.
    css += rule("div.sqrt",
                "display: inline-block; position: relative; margin-left: 0px; margin-right: 2px; "
                "border-top: 3px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; "
                "padding-bottom: 0px; text-align: center; top: 0px;");
    // The two selectors written with one blank before the brace.
    css += rule("sup ", superscript);
    css += rule("sub ", superscript);
    // The last three rules end without a semicolon.
    css += rule("div.style_green",
                "display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; "
                "font-size: 1.0em; color: " +
                    colour + "; background: #f0f0f0; line-height: 1.2; vertical-align: middle; top: 0px; left: 0px");
    css += rule("div.style_grey",
                "display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; "
                "font-size: 0.8em; color: #111111; background: #f0f0f0; line-height: 1.0; text-align: left; "
                "vertical-align: middle; top: 0px; left: 0px");
    // Differs from div.style_green in its fixed dark colour and its left alignment.
    css += rule("div.style_black",
                "display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; "
                "font-size: 1.0em; color: #111111; background: #f0f0f0; line-height: 1.2; text-align: left; "
                "vertical-align: middle; top: 0px; left: 0px");
    return css;
}

// End of the run of white space that starts at `at` (`at` when none).
std::size_t run_end(std::string_view s, std::size_t at)
{
    // white_space_at gives the length in bytes of the white space at a position, 0 for none. A
    // no-break space takes more than one byte, so the step is n and not 1.
    while (std::size_t n = white_space_at(s, at))
        at += n;
    return at;
}

// Matches the four characters exactly apart from letter case; a break tag with a slash or a blank
// inside is not recognised.
bool br_at(std::string_view s, std::size_t at)
{
    // The length test comes first, since the indexes after it would otherwise read past the end of
    // the text.
    return at + 4 <= s.size() && s[at] == '<' && ascii_lower(s[at + 1]) == 'b' && ascii_lower(s[at + 2]) == 'r' && s[at + 3] == '>';
}

// Step 1: runs of white space that begin a line.
std::string trim_line_starts(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Looks at the source text and not at the output, so a line feed counts even when it was
        // itself dropped as part of a run.
        const bool line_start = i == 0 || s[i - 1] == '\n';
        const std::size_t end = line_start ? run_end(s, i) : i;
        // The run may hold line feeds too, which is how empty lines vanish: "a\n \n b" becomes
        // "a\nb".
        if (end > i) {
            i = end;
            continue;
        }
        out += s[i++];
    }
    return out;
}

// Step 2: runs of white space that end a line. A run reaching the end of the
// text goes whole; otherwise it goes up to its last line feed, which stays.
std::string trim_line_ends(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = run_end(s, i);
        if (end == i) {
            out += s[i++];
            continue;
        }
        std::size_t cut = end;  // the run ends the text: all of it goes
        if (end < s.size()) {
            // A run inside a line holds no line feed, so it is kept whole unless the search below
            // moves the cut.
            cut = i;
            // Searches backwards for the last line feed. Here end is below the size, so s[end] can
            // be read. The search stops before i because a line feed there gives the same cut as
            // the default. In "a  \nb" the run is 1 to 4, the cut becomes 3 and only the line feed
            // stays.
            for (std::size_t k = end; k > i; --k) {
                if (s[k] == '\n') {
                    cut = k;
                    break;
                }
            }
        }
        // Appends nothing when the cut equals the end, as for a run that closes the text.
        out.append(s.substr(cut, end - cut));
        i = end;
    }
    return out;
}

// Steps 3 and 4: "<br>" and the white space after it become one line feed.
std::string breaks_to_line_feeds(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (br_at(s, i)) {
            out += '\n';
            // Skips the four characters of the tag and the white space after it, so a tag followed
            // by a real line feed gives one line break and not two.
            i = run_end(s, i + 4);
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Steps 5 and 6: white space, the sign, white space become the escaped sign
// between single blanks.
std::string escape_spaced(std::string_view s, char sign, std::string_view escaped)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = run_end(s, i);
        // White space must stand before the sign, so a sign at the very start of the text is left
        // as it is.
        if (end > i && end < s.size() && s[end] == sign) {
            const std::size_t after = run_end(s, end + 1);
            // White space must follow as well. This spares opening tags, and also a sign that ends
            // the text.
            if (after > end + 1) {
                out += ' ';
                out += escaped;
                out += ' ';
                // Continues after the trailing white space, which has been used up and cannot
                // serve as the leading white space of another sign.
                i = after;
                continue;
            }
        }
        if (end > i) {
            out.append(s.substr(i, end - i));
            i = end;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// HTML shows a plain line feed as a blank at most, so lines stay apart only if each one becomes a
// tag.
std::string line_feeds_to_breaks(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

}  // namespace

results_header_texts results_header_for(std::string_view theme_colour)
{
    const std::string colour = colour_for_document(theme_colour);
    results_header_texts pieces;
    pieces.m_header = "<!DOCTYPE HTML><head><style type=\"text/css\">" + style_sheet(colour) + "</style></head>";
    // The first literal is made a std::string so that the others can be joined to it. With nowrap
    // set, a long result stays on one line and breaks only at break tags.
    pieces.m_header1 = std::string("<body style=\"color: #111111; background: #ffffff; margin: 10px; white-space: "
                                   "nowrap;\"><div style=\"width: 100%; position: relative; display: block; "
                                   "margin: 0px; border: 0px; padding: 0px; color: ") +
                       std::string(results_text_colour) + "; background: #ffffff; " + font_families + " font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; text-decoration: none; "
                                                                                                      "text-align: left; vertical-align: baseline; top: 0px; left: 0px; white-space: nowrap; line-height: 1.3;\">";
    pieces.m_footter1 = "<br><br><br></div></body>";
    return pieces;
}

// Each pass reads s through a view and builds a separate string, which replaces s once the pass is
// done. For example "x < 5 \n  y" loses the blanks around the line feed, then the sign becomes
// "&#60;", and last the line feed becomes a break tag.
std::string tidy_results_text(std::string_view text)
{
    std::string s = trim_line_starts(text);
    s = trim_line_ends(s);
    s = breaks_to_line_feeds(s);
    s = escape_spaced(s, '<', "&#60;");
    // Finds the blanks that the pass before wrote around its sign, so in "a < > b" both signs are
    // replaced.
    s = escape_spaced(s, '>', "&#62;");
    return line_feeds_to_breaks(s);
}

std::string compose_results_document(const results_header_texts& pieces, std::string_view tidied_text)
{
    std::string document;
    // The four sizes are the exact total, so the appends below need no further allocation.
    document.reserve(pieces.m_header.size() + pieces.m_header1.size() + tidied_text.size() + pieces.m_footter1.size());
    document += pieces.m_header;
    document += pieces.m_header1;
    document += tidied_text;
    document += pieces.m_footter1;
    return document;
}

}  // namespace quilvane
