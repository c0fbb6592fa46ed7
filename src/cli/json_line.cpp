#include "cli/json_line.h"

namespace quilvane {

std::string json_line(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quilvane
