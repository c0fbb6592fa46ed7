/*
 * Feeds one line to the JSON library's event parser and sorts the events by nesting depth into the
 * caller's request. A key at depth 1 picks a slot, the value after it records its kind there, and
 * opening and closing brackets move the depth that tells top-level values from nested ones.
 * Handlers return true to keep the parser going; only parse_error gives false, so a value of the
 * wrong type still reads as success and shows in its recorded kind.
 */
#include "cli/batch_request.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace quilvane {
namespace {

using json = nlohmann::json;

// Parser events into the request: members of the top object go to their
// slot, the elements of a top-level "fields" array to the texts; anything
// deeper is only walked through.
class request_events {
public:
    explicit request_events(batch_request& request) : request_(request) {}

    bool null()
    {
        scalar(request_member::kind::null);
        return true;
    }
    bool boolean(bool value)
    {
        if (request_member* member = scalar(request_member::kind::boolean)) member->truth = value;
        return true;
    }
    bool number_integer(json::number_integer_t value)
    {
        if (request_member* member = scalar(request_member::kind::integer)) member->integer = value;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t value)
    {
        // The parser sends non-negative integers here and negative ones to number_integer.
        // Clamping keeps 9223372036854775808 from wrapping to a negative number: it is stored as
        // 9223372036854775807.
        constexpr auto top = static_cast<json::number_unsigned_t>(std::numeric_limits<long long>::max());
        if (request_member* member = scalar(request_member::kind::integer)) {
            member->integer = value > top ? std::numeric_limits<long long>::max() : static_cast<long long>(value);
        }
        return true;
    }
    bool number_float(json::number_float_t, const json::string_t&)
    {
        scalar(request_member::kind::fraction);
        return true;
    }
    bool string(json::string_t& value)
    {
        if (in_fields()) {
            // Texts past the sixth are dropped but still counted, so a count of 7 shows that the
            // array was too long.
            if (request_.field_count < request_.field_texts.size()) {
                request_.field_texts[request_.field_count] = std::move(value);
            }
            ++request_.field_count;
            return true;
        }
        if (request_member* member = scalar(request_member::kind::text)) member->text = std::move(value);
        return true;
    }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(request_member::kind::object); }
    bool start_array(std::size_t) { return open(request_member::kind::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& name)
    {
        // An unknown name sets current_ to null, which makes scalar drop its value instead of
        // writing it to the previous member.
        if (depth_ == 1) current_ = slot(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    request_member* slot(std::string_view name)
    {
        if (name == "mode") return &request_.mode;
        if (name == "unit") return &request_.unit;
        if (name == "dp") return &request_.dp;
        if (name == "from_unit") return &request_.from_unit;
        if (name == "lang") return &request_.lang;
        if (name == "facts") return &request_.facts;
        if (name == "steps") return &request_.steps;
        if (name == "fields") return &request_.fields;
        return nullptr;
    }

    bool in_fields() const { return depth_ == 2 && fields_open_; }

    // The member a value at this depth sets, if any; an element of "fields"
    // that is not a string only counts.
    request_member* scalar(request_member::kind kind)
    {
        // open also comes through here before it deepens, so a nested array counts as one element
        // and its contents, at depth 3, are ignored: ["3", [1, 2]] gives a count of 2 and clears
        // fields_all_texts.
        if (in_fields()) {
            ++request_.field_count;
            request_.fields_all_texts = false;
            return nullptr;
        }
        if (depth_ != 1 || current_ == nullptr) return nullptr;
        current_->held = kind;
        return current_;
    }

    bool open(request_member::kind kind)
    {
        if (depth_ == 0) {
            if (kind == request_member::kind::object) request_.top = batch_request::root::object;
        } else if (request_member* member = scalar(kind)) {
            if (member == &request_.fields && kind == request_member::kind::array) {
                // A later "fields" replaces an earlier one.
                fields_open_ = true;
                request_.field_texts = {};
                request_.field_count = 0;
                request_.fields_all_texts = true;
            }
        }
        ++depth_;
        return true;
    }

    bool close()
    {
        --depth_;
        // Back at depth 1 the array has ended; without this, strings in a later member's array
        // would count as fields.
        if (depth_ == 1) fields_open_ = false;
        return true;
    }

    batch_request& request_;
    request_member* current_ = nullptr;
    int depth_ = 0;
    bool fields_open_ = false;
};

}  // namespace

// Nothing is reset first and a syntax error keeps what was read before it, so pass a fresh request
// and use it only on true.
bool read_batch_request(std::string_view line, batch_request& request)
{
    request_events events(request);
    return json::sax_parse(line.begin(), line.end(), &events);
}

}  // namespace quilvane
