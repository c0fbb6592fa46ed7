// One line of `quilvane-cli solve --batch` on any bytes: exactly one JSON
// object comes back on one line, with a status the tool knows and the keys
// that status promises.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/solve_batch.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using nlohmann::json;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = quilvane::answer_request_line(line, {});
    FUZZ_CHECK(answer.find('\n') == std::string::npos);
    FUZZ_CHECK(json::accept(answer));
    const json parsed = json::parse(answer);
    FUZZ_CHECK(parsed.is_object() && parsed.contains("status"));
    const json& status = parsed.at("status");
    FUZZ_CHECK(status.is_number_integer());
    const int s = status.get<int>();
    if (s == -2) {
        FUZZ_CHECK(parsed.size() == 2 && parsed.contains("error") && parsed.at("error").is_string());
        return 0;
    }
    FUZZ_CHECK(s == 1 || s == -1);
    FUZZ_CHECK(parsed.size() == 3 && parsed.contains("fields") && parsed.contains("result"));
    const json& fields = parsed.at("fields");
    FUZZ_CHECK(fields.is_array() && fields.size() == 8);
    for (const json& field : fields)
        FUZZ_CHECK(field.is_string());
    FUZZ_CHECK(parsed.at("result").is_string());
    return 0;
}
