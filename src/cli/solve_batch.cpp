#include "cli/solve_batch.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/language_option.h"

namespace quilvane {
namespace {

using json = nlohmann::json;

std::string error_line(std::string_view reason)
{
    nlohmann::ordered_json line;
    line["status"] = -2;
    line["error"] = reason;
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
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

}  // namespace

std::string answer_request_line(std::string_view line, const cli_solve_settings& defaults)
{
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

void run_batch(std::istream& in, std::ostream& out, const cli_solve_settings& defaults)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << answer_request_line(line, defaults) << '\n' << std::flush;  // a caller may wait for each answer
    }
}

}  // namespace quilvane
