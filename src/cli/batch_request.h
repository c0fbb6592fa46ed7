#pragma once
// The keys of one batch request line, read while the line is parsed: no JSON
// value is built for a line that only needs a few of its members.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quilvane {

// What one member of the request held; a key given twice holds its last value.
struct request_member {
    enum class kind {
        absent,
        null,
        boolean,
        integer,
        fraction,
        text,
        array,
        object
    };
    kind held = kind::absent;
    bool truth = false;  // a boolean
    long long integer = 0;  // an integer; one past the range of long long reads as out of any range
    std::string text;  // a string
};

struct batch_request {
    enum class root {
        other,
        object
    };
    root top = root::other;
    request_member mode, unit, dp, from_unit, lang, facts, steps;
    request_member fields;  // held is array for an array, whose texts follow
    std::array<std::string, 6> field_texts;
    std::size_t field_count = 0;  // the array's elements, strings or not
    bool fields_all_texts = true;
};

// Whether `line` is one JSON text, filling `request` from it. Throws only
// when memory runs out.
bool read_batch_request(std::string_view line, batch_request& request);

}  // namespace quilvane
