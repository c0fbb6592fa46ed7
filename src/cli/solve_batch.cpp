#include "cli/solve_batch.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "cli/language_option.h"
#include "cli/line_reader.h"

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

// What a line would make of arrays and objects, counted outside strings:
// how deep they nest, and how many values they hold at all levels together.
// Malformed text is the parser's to refuse.
struct request_shape {
    bool too_deep = false;
    bool too_many = false;
};

request_shape shape_of(std::string_view line, int max_depth, std::size_t max_values)
{
    request_shape shape;
    int depth = 0;
    std::size_t values = 0;
    bool in_string = false;
    bool escaped = false;
    bool opened = false;  // just after "[" or "{": is the container empty?
    for (const char c : line) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        // Each value in a container is its first one or follows a comma.
        if (opened && c != ']' && c != '}') ++values;
        opened = false;
        if (c == ',') ++values;
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            opened = true;
            if (++depth > max_depth) shape.too_deep = true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        if (values > max_values) shape.too_many = true;
        if (shape.too_deep || shape.too_many) break;
    }
    return shape;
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
    // Refused before parsing: a parse that runs out of memory on a huge
    // array cannot be unwound safely.
    const request_shape shape = shape_of(line, request_max_depth, request_max_values);
    if (shape.too_deep) return error_line("a request nests arrays and objects at most 64 deep");
    if (shape.too_many) return error_line("a request holds at most 1024 values in its arrays and objects");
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
    if (const auto it = request.find("steps"); it != request.end()) {
        if (!it->is_boolean()) return error_line("\"steps\" must be true or false");
        settings.steps = it->get<bool>();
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
        const line_read read = next_line(in, line, request_max_line, &out);
        if (read == line_read::end) return true;
        const std::string answer = read == line_read::too_long
                                       ? error_line("a request line is at most 1 MiB long")
                                       : answer_request_line(line, defaults);
        out << answer << '\n';  // flushed when no more input is waiting (next_line)
        if (!out) return false;  // nobody reads the answers any more
    }
}

}  // namespace quilvane
