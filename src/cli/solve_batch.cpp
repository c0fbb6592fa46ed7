#include "cli/solve_batch.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "cli/language_option.h"

namespace quilvane {
namespace {

using json = nlohmann::json;

std::string error_line(std::string_view reason)
{
    nlohmann::ordered_json line;
    line["status"] = -2;
    line["error"] = reason;
    return json_line(line);
}

// Whether arrays and objects stand more than `limit` deep inside each other,
// counted outside strings. Malformed text is the parser's to refuse.
bool nested_deeper_than(std::string_view line, int limit)
{
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : line) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

enum class line_read { line, too_long, end };

// The next line of `in` without its line break (and a CR before it). Keeps at
// most `limit` bytes of it: the rest of a longer line is read and dropped.
line_read next_line(std::istream& in, std::string& line, std::size_t limit)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    std::size_t length = 0;
    bool any = false;
    char last = 0;
    while (true) {
        const auto c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
            if (!any) {
                in.setstate(std::ios::eofbit);
                return line_read::end;
            }
            break;
        }
        any = true;
        const char ch = std::char_traits<char>::to_char_type(c);
        if (ch == '\n') break;
        ++length;
        last = ch;
        if (line.size() <= limit) line.push_back(ch);
    }
    if (last == '\r') --length;
    if (length > limit) return line_read::too_long;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line_read::line;
}

// An integer value in [low, high]; JSON booleans and fractions are not integers.
bool read_int(const json& value, int low, int high, int& into)
{
    if (!value.is_number_integer()) return false;
    const auto v = value.get<long long>();
    if (v < low || v > high) return false;
    into = static_cast<int>(v);
    return true;
}

std::string answer_request(std::string_view line, const cli_solve_settings& defaults)
{
    // A NUL would end the JSON text there and let junk after it through.
    if (line.find('\0') != std::string_view::npos) return error_line("a request holds no NUL byte");
    if (nested_deeper_than(line, request_max_depth)) {
        return error_line("a request nests arrays and objects at most 64 deep");
    }
    const json request = json::parse(line.begin(), line.end(), nullptr, false);
    if (request.is_discarded()) return error_line("not a JSON text");
    if (!request.is_object()) return error_line("a request is a JSON object");

    cli_solve_settings settings = defaults;
    if (const auto it = request.find("mode"); it != request.end() && !read_int(*it, 0, 1, settings.mode)) {
        return error_line("\"mode\" must be 0 or 1");
    }
    if (const auto it = request.find("unit"); it != request.end() && !read_int(*it, 0, 1, settings.unit)) {
        return error_line("\"unit\" must be 0 or 1");
    }
    if (const auto it = request.find("dp"); it != request.end() && !read_int(*it, 0, 8, settings.dp)) {
        return error_line("\"dp\" must be an integer 0 to 8");
    }
    if (const auto it = request.find("from_unit"); it != request.end()) {
        int from = 0;
        if (it->is_null()) {
            settings.from_unit.reset();
        } else if (read_int(*it, 0, 1, from)) {
            settings.from_unit = from;
        } else {
            return error_line("\"from_unit\" must be null, 0 or 1");
        }
    }

    if (const auto it = request.find("lang"); it != request.end()) {
        // A code or index as --lang takes it, or the index as a JSON integer.
        int index = 0;
        if (it->is_string()) {
            const std::optional<int> language = language_option(it->get<std::string>());
            if (!language) return error_line("\"lang\" must be a language code or an index 0 to 18");
            settings.language = *language;
        } else if (read_int(*it, 0, language_count - 1, index)) {
            settings.language = index;
        } else {
            return error_line("\"lang\" must be a language code or an index 0 to 18");
        }
    }

    if (const auto it = request.find("facts"); it != request.end()) {
        if (!it->is_boolean()) return error_line("\"facts\" must be true or false");
        settings.facts = it->get<bool>();
    }

    const auto fields = request.find("fields");
    if (fields == request.end() || !fields->is_array() || fields->size() > 6) {
        return error_line("\"fields\" must be an array of at most 6 texts");
    }
    typed_fields texts;
    for (std::size_t i = 0; i < fields->size(); ++i) {
        const json& text = (*fields)[i];
        if (!text.is_string()) return error_line("\"fields\" must be an array of at most 6 texts");
        texts[i] = text.get<std::string>();
    }
    return answer_json(cli_solve(settings, texts));
}

}  // namespace

std::string answer_request_line(std::string_view line, const cli_solve_settings& defaults)
{
    try {
        return answer_request(line, defaults);
    } catch (...) {
        // Out of memory; the next line may well fit.
        return R"({"status":-2,"error":"the request could not be answered"})";
    }
}

bool run_batch(std::istream& in, std::ostream& out, const cli_solve_settings& defaults)
{
    std::string line;
    while (true) {
        const line_read read = next_line(in, line, request_max_line);
        if (read == line_read::end) return true;
        const std::string answer = read == line_read::too_long
                                       ? error_line("a request line is at most 1 MiB long")
                                       : answer_request_line(line, defaults);
        out << answer << '\n' << std::flush;  // a caller may wait for each answer
        if (!out) return false;  // nobody reads the answers any more
    }
}

}  // namespace quilvane
