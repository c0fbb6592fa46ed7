#include "cli/json_line.h"

#include <array>

namespace quilvane {

std::string json_line(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// The length of the well-formed UTF-8 sequence (no overlong form, no
// surrogate, nothing past U+10FFFF) that starts at `p` with a byte of 0x80 or
// more, or 0 for a broken one.
int sequence_length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = *p;
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (end - p <= more) return 0;
    if (p[1] < low || p[1] > high) return 0;
    for (int i = 2; i <= more; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return more + 1;
}

// Which bytes a JSON string copies as they are: printable ASCII but the
// quote and the backslash.
constexpr std::array<bool, 256> plain_bytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

}  // namespace

void append_json_string(std::string& out, std::string_view text)
{
    // One pass that escapes as it checks the UTF-8; only well-formed text is
    // copied through, so a broken sequence undoes the pass.
    constexpr char hex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = bytes + text.size();
    out += '"';
    std::size_t plain = 0;  // where the run of characters copied as they are starts
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        while (i < size && plain_bytes[bytes[i]]) ++i;
        if (i == size) break;
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            const int length = sequence_length(bytes + i, end);
            if (length == 0) {
                out.resize(start);
                // The replacement of broken sequences is the library's own.
                out += json_line(nlohmann::ordered_json(std::string(text)));
                return;
            }
            i += static_cast<std::size_t>(length);
            continue;
        }
        out.append(text, plain, i - plain);
        plain = ++i;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    out.append(text, plain);
    out += '"';
}

}  // namespace quilvane
