#include "cli/solve_batch.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>


#include "cli/batch_request.h"
#include "cli/json_line.h"
#include "cli/language_option.h"
#include "cli/line_reader.h"

namespace quilvane {
namespace {

// {"status":-2,"error":reason}, as json_line writes that object.
void append_error_line(std::string& out, std::string_view reason)
{
    out += "{\"status\":-2,\"error\":";
    append_json_string(out, reason);
    out += '}';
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
bool read_int(const request_member& value, int low, int high, int& into)
{
    if (value.held != request_member::kind::integer) return false;
    if (value.integer < low || value.integer > high) return false;
    into = static_cast<int>(value.integer);
    return true;
}

bool given(const request_member& member) { return member.held != request_member::kind::absent; }

// Why the request is refused, or nothing with `settings` and `request`
// read from it.
std::string_view read_request(std::string_view line, batch_request& request, cli_solve_settings& settings)
{
    // A NUL would end the JSON text there and let junk after it through.
    if (line.find('\0') != std::string_view::npos) return "a request holds no NUL byte";
    // Refused before parsing: a parse that runs out of memory on a huge
    // array cannot be unwound safely.
    const request_shape shape = shape_of(line, request_max_depth, request_max_values);
    if (shape.too_deep) return "a request nests arrays and objects at most 64 deep";
    if (shape.too_many) return "a request holds at most 1024 values in its arrays and objects";
    if (!read_batch_request(line, request)) return "not a JSON text";
    if (request.top != batch_request::root::object) return "a request is a JSON object";

    if (given(request.mode) && !read_int(request.mode, 0, 1, settings.mode)) {
        return "\"mode\" must be 0 or 1";
    }
    if (given(request.unit) && !read_int(request.unit, 0, 1, settings.unit)) {
        return "\"unit\" must be 0 or 1";
    }
    if (given(request.dp) && !read_int(request.dp, 0, 8, settings.dp)) {
        return "\"dp\" must be an integer 0 to 8";
    }
    if (given(request.from_unit)) {
        int from = 0;
        if (request.from_unit.held == request_member::kind::null) {
            settings.from_unit.reset();
        } else if (read_int(request.from_unit, 0, 1, from)) {
            settings.from_unit = from;
        } else {
            return "\"from_unit\" must be null, 0 or 1";
        }
    }

    if (given(request.lang)) {
        // A code or index as --lang takes it, or the index as a JSON integer.
        int index = 0;
        if (request.lang.held == request_member::kind::text) {
            const std::optional<int> language = language_option(request.lang.text);
            if (!language) return "\"lang\" must be a language code or an index 0 to 18";
            settings.language = *language;
        } else if (read_int(request.lang, 0, language_count - 1, index)) {
            settings.language = index;
        } else {
            return "\"lang\" must be a language code or an index 0 to 18";
        }
    }

    if (given(request.facts)) {
        if (request.facts.held != request_member::kind::boolean) return "\"facts\" must be true or false";
        settings.facts = request.facts.truth;
    }
    if (given(request.steps)) {
        if (request.steps.held != request_member::kind::boolean) return "\"steps\" must be true or false";
        settings.steps = request.steps.truth;
    }

    if (request.fields.held != request_member::kind::array || request.field_count > request.field_texts.size() ||
        !request.fields_all_texts) {
        return "\"fields\" must be an array of at most 6 texts";
    }
    return {};
}

void append_answer(std::string& out, std::string_view line, const cli_solve_settings& defaults)
{
    batch_request request;
    cli_solve_settings settings = defaults;
    const std::string_view refused = read_request(line, request, settings);
    if (refused.empty()) {
        append_answer_json(out, cli_solve(settings, request.field_texts));
    } else {
        append_error_line(out, refused);
    }
}

// One answer line into `out`, which holds nothing else.
void answer_into(std::string& out, std::string_view line, const cli_solve_settings& defaults)
{
    try {
        append_answer(out, line, defaults);
    } catch (...) {
        // Out of memory; the next line may well fit.
        out = R"({"status":-2,"error":"the request could not be answered"})";
    }
}

}  // namespace

std::string answer_request_line(std::string_view line, const cli_solve_settings& defaults)
{
    std::string answer;
    answer_into(answer, line, defaults);
    return answer;
}

bool run_batch(std::istream& in, std::ostream& out, const cli_solve_settings& defaults)
{
    std::string line;
    std::string answer;  // reused: its capacity outlives the line
    while (true) {
        const line_read read = next_line(in, line, request_max_line, &out);
        if (read == line_read::end) return true;
        answer.clear();
        if (read == line_read::too_long) {
            append_error_line(answer, "a request line is at most 1 MiB long");
        } else {
            answer_into(answer, line, defaults);
        }
        answer += '\n';
        out.write(answer.data(), static_cast<std::streamsize>(answer.size()));  // flushed when no more input is waiting (next_line)
        if (!out) return false;  // nobody reads the answers any more
    }
}

}  // namespace quilvane
