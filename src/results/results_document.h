#pragma once
// The HTML document of the results panel: a fixed head with its style sheet
// in the theme colour, the body opening, the tidied text, the closing.

#include <cstdint>
#include <string>
#include <string_view>

namespace quilvane {

// The three fixed pieces around the text, as `update_header_font` keeps them
// in `m_header`, `m_header1` and `m_footter1`.
struct results_header_texts {
    std::string m_header;  // declaration, head element, style sheet
    std::string m_header1;  // the opening of the body and the wrapper block
    std::string m_footter1;  // three line breaks, the wrapper and body closed
};

// The colours of the document's text and of the panel behind it, in every
// theme; text written into the document takes them from here.
inline constexpr std::string_view results_text_colour = "#434343";
inline constexpr std::uint32_t results_background = 0xffffff;

// The pieces for a theme colour given as the palette holds it, "0x" and six
// digits (the theme's btnovercolor); every "0x" in it becomes "#", so theme 4
// gives "#b92129" in the accent rule div.style_green.
results_header_texts results_header_for(std::string_view theme_colour);

// The text as the panel shows it, tidied in this order ("<br>" matched in any
// letter case; white space is ECMAScript's: blanks, tabs, line breaks, the
// no-break and other Unicode spaces, the byte-order mark):
//  1. white space at the start of a line goes, empty lines with it;
//  2. white space at the end of a line goes, line feeds at the very end too;
//  3. "<br>" followed by white space becomes "<br>";
//  4. each "<br>" becomes a line feed;
//  5. a "<" between white space on both sides becomes " &#60; ";
//  6. a ">" between white space on both sides becomes " &#62; ";
//  7. each line feed becomes "<br>".
// A line starts at the beginning of the text and after each line feed.
// Steps 5 and 6 take the white space on both sides with the sign, so in
// "a < < b" the first sign takes the blank between the two and only it is
// replaced. A "<" that opens a tag has no blank after it and is left alone.
std::string tidy_results_text(std::string_view text);

// The whole document: head, body opening, the text as given, closing.
std::string compose_results_document(const results_header_texts& pieces, std::string_view tidied_text);

}  // namespace quilvane
