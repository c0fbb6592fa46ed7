/*
 * Turns a result or the history from HTML into the plain text of an e-mail, then into a mailto
 * address. mail_body does the main work as a chain of replacements over one string; their order
 * matters, because blocks and line breaks are recognised by tags that a later step deletes.
 * mail_address percent-encodes the finished body. The helpers copy the unmatched stretches of
 * their input and never search what they have inserted.
 */
#include "results/results_mail.h"

#include <cstddef>

#include "text/ascii_case.h"
#include "results/mail_settings.h"

namespace quilvane {

namespace {

// The line end for mail text; percent_encode later writes it as %0D%0A.
const std::string crlf = "\r\n";

// Every occurrence of `from` (any letter case) replaced by `to`.
std::string replace_all_ci(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = find_ignoring_case(text, from, 0); at != std::string_view::npos;
         at = find_ignoring_case(text, from, done)) {
        out.append(text.substr(done, at - done));
        out.append(to);
        done = at + from.size();
    }
    out.append(text.substr(done));
    return out;
}

// Each block from `open` to the nearest `close` after it becomes its inner
// text followed by `after_inner`, or nothing when `keep_inner` is false.
std::string replace_blocks(std::string_view text, std::string_view open, std::string_view close,
                           bool keep_inner, std::string_view after_inner)
{
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    while (true) {
        const std::size_t start = find_ignoring_case(text, open, done);
        if (start == std::string_view::npos)
            break;
        const std::size_t inner = start + open.size();
        const std::size_t end = find_ignoring_case(text, close, inner);
        if (end == std::string_view::npos)
            break;  // no later block can close either
        out.append(text.substr(done, start - done));
        if (keep_inner) {
            out.append(text.substr(inner, end - inner));
            out.append(after_inner);
        }
        done = end + close.size();
    }
    out.append(text.substr(done));
    return out;
}

// A "<", at least one character, and the nearest ">" after that character.
std::string remove_tags(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    while (true) {
        const std::size_t open = text.find('<', done);
        if (open == std::string_view::npos)
            break;
        // Starting two places on demands one character inside the tag. A start beyond the end of
        // the text simply finds nothing.
        const std::size_t close = text.find('>', open + 2);
        if (close == std::string_view::npos)
            break;  // no later "<" can be closed either
        out.append(text.substr(done, open - done));
        done = close + 1;
    }
    out.append(text.substr(done));
    return out;
}

// Takes an unsigned char and compares plain ranges, so neither the sign of char nor the locale
// affects the answer.
bool unreserved(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-':
    case '_':
    case '.':
    case '!':
    case '~':
    case '*':
    case '\'':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

}  // namespace

mail_footer build_mail_footer()
{
    return {std::string(build::mail_site), std::string(build::mail_tag_line)};
}

std::string mail_text(bool mg_ishistory, const std::string& mg_history, const std::string& mg_result)
{
    return mg_ishistory ? mg_history : mg_result;
}

std::string mail_body(std::string_view text, const mail_footer& footer)
{
    std::string s(text);
    // Added before the replacements, so the footer's own breaks and references are converted along
    // with the text.
    s += "<br><br>" + footer.site + "<br>" + footer.tag_line + "<br>";

    s = replace_all_ci(s, "&#8209;", "-");
    s = replace_all_ci(s, "&#8734;", "\xE2\x88\x9E");  // ∞
    s = replace_all_ci(s, "&#177;", "\xC2\xB1");  // ±
    s = replace_all_ci(s, "&#8746;", "\xE2\x88\xAA");  // ∪
    s = replace_all_ci(s, "&nbsp;", " ");
    s = replace_all_ci(s, "&#62;", ">");
    s = replace_all_ci(s, "&#60;", "<");

    // Gives the body its empty first line once the breaks become CR LF.
    s = "<br>" + s;

    const std::string font2 = "<div class=\"font2\">";  // the first only, exact case
    if (const std::size_t at = s.find(font2); at != std::string::npos)
        s.replace(at, font2.size(), crlf);

    // Must run before remove_tags, since the tag marks the number. The added blank keeps it apart
    // from what follows: a block holding 3 before "x" gives "3 x".
    s = replace_blocks(s, "<div class=\"wholenumber\">", "</div>", true, " ");
    // The long closing text lets the block contain other closed blocks without ending at the first
    // of them.
    s = replace_blocks(s, "<div class=\"calculation\">", "</div><div class=\"end\"></end>", false, "");
    // Breaks are converted first, as remove_tags would delete them and run the lines together.
    s = replace_all_ci(s, "<br>", crlf);
    s = remove_tags(s);

    s = replace_all_ci(s, "&#8209;", "-");
    s = replace_all_ci(s, "&nbsp;", " ");
    return replace_all_ci(s, "\xE2\x86\x91", "^");  // ↑
}

std::string percent_encode(std::string_view utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        // Unsigned, because a negative char would give a negative index into the digits. The byte
        // 0xE2 gives E and 2, so "%E2".
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

std::string mail_address(std::string_view body, std::string_view subject)
{
    std::string address = "mailto: ?subject=";
    address += subject;
    address += "&body=";
    // Encoded so that an ampersand in the body cannot begin another field of the address.
    address += percent_encode(body);
    return address;
}

}  // namespace quilvane
