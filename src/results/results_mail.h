#pragma once
// The e-mail of a result or of the whole history: the HTML text turned into a
// plain-text body with the maker's footer, and the mailto address that hands
// it to the user's mail program (no recipient; the user completes and sends).

#include <string>
#include <string_view>

namespace quilvane {

// The same in every language.
inline constexpr std::string_view mail_subject = "Corvessa - Quilvane";

// The footer lines: the maker's site as a host name and the maker's tag line.
struct mail_footer {
    std::string site;
    std::string tag_line;
};

// The footer as set when building (QUILVANE_MAIL_SITE, QUILVANE_MAIL_TAG_LINE).
mail_footer build_mail_footer();

// The text to send: the history text while the panel is up in list mode,
// otherwise the current result (after a rejected input the panel is in list
// mode, so the error text is never sent).
std::string mail_text(bool mg_ishistory, const std::string& mg_history, const std::string& mg_result);

// The plain-text body of `text` (an HTML fragment with "<br>" lines): the
// footer appended, character references decoded, the layout blocks flattened,
// "<br>" made CR LF, every other tag removed, "↑" written "^". A result text
// gives an empty first line, one line per field, three empty lines, the site
// line, the tag line and a final CR LF.
std::string mail_body(std::string_view text, const mail_footer& footer);

// The body's UTF-8 bytes as %XX with upper-case hex, except ASCII letters,
// digits and - _ . ! ~ * ' ( ): "a b" gives "a%20b", "˚" gives "%CB%9A".
std::string percent_encode(std::string_view utf8);

// "mailto: ?subject=" with the subject as it is, then "&body=" and the body
// percent-encoded.
std::string mail_address(std::string_view body, std::string_view subject = mail_subject);

}  // namespace quilvane
