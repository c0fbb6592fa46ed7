// Validation of a typed value on any text: prepare3's verdict is one of its
// kinds, an accepted value is an exact fraction of integers within the
// limit, and a one-part text longer than the limit is refused as too long,
// also by the decimal reader alone.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "text/utf16.h"
#include "math/validation.h"

namespace {

bool is_integer(double x) { return std::isfinite(x) && x == std::trunc(x); }

bool too_long(std::string_view text)
{
    return quilvane::utf16_length(text) > static_cast<std::size_t>(quilvane::validation_max_length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quilvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const quilvane::fraction f = prepare3(text);
    if (std::isnan(f.numerator)) {
        FUZZ_CHECK(std::isnan(f.denominator) || f.denominator == 0);  // not a number, or too long
    } else {
        FUZZ_CHECK(is_integer(f.numerator) && std::fabs(f.numerator) <= fraction_n_max);
        FUZZ_CHECK(is_integer(f.denominator) && f.denominator != 0);
    }
    // With a slash each part has the limit of its own; an underscore without
    // one is refused for its shape first.
    if (text.find_first_of("/_") == std::string_view::npos && too_long(text))
        FUZZ_CHECK(std::isnan(f.numerator) && f.denominator == 0);

    if (too_long(text)) {
        const quilvane::fraction d = convert_decimal(text);
        FUZZ_CHECK(std::isnan(d.numerator) && d.denominator == 0);
    }
    return 0;
}
