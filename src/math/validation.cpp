#include "math/validation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "math/ecma_number.h"
#include "text/utf16.h"

namespace quilvane {

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

const fraction rejected_shape{nan_value, nan_value};
const fraction rejected_size{nan_value, 0};

bool too_long(std::string_view text)
{
    return utf16_length(text) > static_cast<std::size_t>(validation_max_length);
}

// A part read as a number and rounded to an integer ("" is 0, junk NaN).
double read_integer(std::string_view text) { return math_round(to_number(text)); }

// 10 to the power of the text's length: the denominator of its digits.
double power_of_ten_for(std::string_view digits)
{
    double p = 1;
    for (std::size_t i = utf16_length(digits); i > 0; --i) {
        p *= 10;
    }
    return p;
}

// The value n of a text of 1 to 15 ASCII digits, the commonest typed value,
// which the general reading below turns into n over 1 as well: the integer
// part is n over 1, the fractional part 0 over 1, their sum is the operand
// that is not 0 (0 over 1 when both are), and reducing by NOD(n, 1) = 1
// changes nothing.
bool read_digits(std::string_view t, double& n)
{
    if (t.empty() || t.size() > 15) {
        return false;
    }
    std::int64_t value = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    n = static_cast<double>(value);
    return true;
}

}  // namespace

fraction convert_decimal(std::string_view t, double n_max)
{
    if (double n = 0; read_digits(t, n) && n <= n_max) {
        return fraction{n, 1};
    }
    if (too_long(t)) {
        return rejected_size;
    }
    const auto points = std::count(t.begin(), t.end(), '.');
    const auto opens = std::count(t.begin(), t.end(), '(');
    const auto closes = std::count(t.begin(), t.end(), ')');
    const std::size_t point = t.find('.');
    const std::size_t open = t.find('(');
    const bool plain = points <= 1 && opens == 0 && closes == 0;
    const bool repeating = points == 1 && opens == 1 && closes == 1 && t.back() == ')' && open > point && open < t.size() - 1;
    if (!plain && !repeating) {
        return fraction{0, 0};
    }

    fraction I;
    fraction F;
    if (point != std::string_view::npos) {
        I = fraction{read_integer(t.substr(0, point)), 1};
        if (std::fabs(I.numerator) > n_max) {
            return rejected_size;
        }
        const std::string_view r = t.substr(point + 1);
        if (repeating) {
            const std::size_t r_open = r.find('(');
            const std::string_view D = r.substr(0, r_open);
            const std::string_view E = r.substr(r_open + 1, r.size() - r_open - 2);
            if (!D.empty()) {
                F = fraction{read_integer(D), power_of_ten_for(D)};
            }
            if (E.empty()) {
                // Nothing repeats: the integer part is dropped, only the fixed
                // digits count ("1.5()" is 1/2).
                I = fraction{};
            } else {
                const fraction repeated{read_integer(E), F.denominator * (power_of_ten_for(E) - 1)};
                F = summa(F, repeated, false, n_max);
            }
        } else {
            F = fraction{read_integer(r), power_of_ten_for(r)};
        }
    } else {
        I = fraction{read_integer(t), 1};
    }
    if (std::fabs(I.numerator) > n_max || std::fabs(I.denominator) > n_max) {
        return rejected_size;
    }
    // The fractional digits take the sign of the integer part.
    fraction result = I.numerator >= 0 ? summa(I, F, false, n_max) : subtraction(I, F, false, n_max);
    return reduce(result);
}

fraction prepare3(std::string_view t, double n_max)
{
    // Plain digits hold no slash or underscore: convert_decimal's n over 1.
    if (double n = 0; read_digits(t, n) && n <= n_max) {
        return fraction{n, 1};
    }
    const std::size_t slash = t.find('/');
    if (slash == 0) {
        return rejected_shape;
    }
    fraction result;
    if (slash == std::string_view::npos) {
        if (t.find('_') != std::string_view::npos) {
            return rejected_shape;
        }
        result = convert_decimal(t, n_max);
    } else {
        const std::string_view left = t.substr(0, slash);
        const std::string_view right = t.substr(slash + 1);
        if (too_long(right)) {
            return rejected_size;
        }
        if (right.empty()) {
            return rejected_shape;
        }
        const double denominator = read_integer(right);
        if (std::fabs(denominator) > n_max) {
            return rejected_size;
        }
        const std::size_t underscore = left.find('_');
        double numerator = 0;
        if (underscore == std::string_view::npos) {
            if (too_long(left)) {
                return rejected_size;
            }
            numerator = read_integer(left);
        } else {
            const std::string_view whole = left.substr(0, underscore);
            const std::string_view part = left.substr(underscore + 1);
            if (too_long(whole) || too_long(part)) {
                return rejected_size;
            }
            const double product = to_number(whole) * denominator;
            numerator = math_round(product < 0 ? product - to_number(part) : product + to_number(part));
        }
        result = fraction{numerator, denominator};
    }
    if ((std::isnan(result.numerator) && result.denominator == 0) || std::fabs(result.numerator) > n_max) {
        return rejected_size;
    }
    if (std::isnan(result.numerator) || std::isnan(result.denominator) || result.denominator == 0) {
        return rejected_shape;
    }
    return result;
}

}  // namespace quilvane
