// The ECMA-262 conversions on any text and any double: the shortest text of
// a number reads back as the same number, toFixed stays within half a unit
// of its last digit, Math.round gives the nearest integer, and nothing
// writes past the room it has.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "math/ecma_number.h"

namespace {

using namespace quilvane;

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void check_number(double x)
{
    const std::string shortest = number_to_string(x);
    FUZZ_CHECK(shortest.size() < number_text_capacity);
    const double back = to_number(shortest);
    if (std::isnan(x)) {
        FUZZ_CHECK(shortest == "NaN" && std::isnan(back));
    } else {
        FUZZ_CHECK(same(back, x == 0 ? 0.0 : x));  // -0 is written "0"
    }

    const double r = math_round(x);
    if (std::isfinite(x)) {
        FUZZ_CHECK(r == std::floor(r));
        FUZZ_CHECK(x - r < 0.5 && r - x <= 0.5);  // ties go up
    }

    const std::int32_t wrapped = to_int32(x);
    if (std::isfinite(x) && std::fabs(x) < 2147483648.0)
        FUZZ_CHECK(wrapped == static_cast<std::int32_t>(std::trunc(x)));

    for (int digits = 0; digits <= 8; ++digits) {
        const std::string fixed = to_fixed(x, digits);
        FUZZ_CHECK(fixed.size() < number_text_capacity);
        if (!std::isfinite(x) || std::fabs(x) >= 1e21) {
            FUZZ_CHECK(fixed == shortest);
            continue;
        }
        const std::size_t point = fixed.find('.');
        FUZZ_CHECK(digits == 0 ? point == std::string::npos : fixed.size() - point - 1 == static_cast<std::size_t>(digits));
        // Half a unit of the last digit, and a little for the reading of the text.
        const double unit = std::pow(10.0, -digits);
        FUZZ_CHECK(std::fabs(to_number(fixed) - x) <= unit / 2 + std::fabs(x) * 1e-15);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = to_number(text);
    check_number(read);
    // The same text with blanks around reads the same.
    const double padded = to_number(" " + std::string(text) + "\t");
    FUZZ_CHECK(same(padded, read) || (std::isnan(read) && std::isnan(padded)));
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        check_number(x);
    }
    return 0;
}
