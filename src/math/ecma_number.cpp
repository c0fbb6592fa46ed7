#include "math/ecma_number.h"

#include <double-conversion/double-conversion.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "text/utf16.h"
#include "text/white_space.h"

namespace quilvane {

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

int digit_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// An unsigned integer in radix 2, 8 or 16, rounded to the nearest double
// (ties to even) like every other literal; NaN for no digits or a bad one.
// Only the first 53 significant bits, the one after them and whether any
// later one is set decide the value, so that is all that is kept.
double parse_radix_integer(std::string_view digits, int radix)
{
    if (digits.empty()) {
        return nan_value;
    }
    constexpr std::size_t mantissa_bits = 53;
    const int bits_per_digit = radix == 16 ? 4 : radix == 8 ? 3
                                                            : 1;
    std::uint64_t mantissa = 0;
    std::size_t significant = 0;  // bits from the first 1 on
    bool round_bit = false;
    bool sticky = false;
    for (const char c : digits) {
        const int v = digit_value(c);
        if (v >= radix) {
            return nan_value;
        }
        for (int b = bits_per_digit - 1; b >= 0; --b) {
            const bool one = ((v >> b) & 1) != 0;
            if (!one && significant == 0) {
                continue;
            }
            if (significant < mantissa_bits) {
                mantissa = (mantissa << 1) | (one ? 1u : 0u);
            } else if (significant == mantissa_bits) {
                round_bit = one;
            } else {
                sticky = sticky || one;
            }
            ++significant;
        }
    }
    if (significant <= mantissa_bits) {
        return static_cast<double>(mantissa);
    }
    if (round_bit && (sticky || (mantissa & 1u) != 0)) {
        ++mantissa;  // may reach 2^53, which is still exact
    }
    const std::size_t shift = significant - mantissa_bits;
    if (shift > 2000) {
        return infinity;
    }
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift));
}

// Texts longer than this are read by read_long_decimal: the converter takes
// the length as an int, and the value never depends on more than a few
// hundred digits anyway.
constexpr std::size_t long_literal = 4096;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal literal of any length (after its white space is trimmed), made
// into one of the same value that the converter can take: the sign, the first
// 800 significant digits (more than any double needs to round right), a final
// 1 standing for every non-zero digit dropped after them, and the decimal
// exponent, clamped far outside the range of doubles. NaN for junk.
double read_long_decimal(std::string_view text)
{
    constexpr std::size_t kept_digits = 800;
    constexpr long long exponent_bound = 1000000;
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        pos = 1;
    }
    std::string shortened = "0.";  // 0.<digits>e<exponent>
    bool dropped = false;  // a non-zero digit beyond the kept ones
    bool any_digit = false;
    long long exponent = 0;  // of 0.<digits>; text sizes fit
    const auto take = [&](char d, bool integer_part) {
        any_digit = true;
        const bool leading_zero = shortened.size() == 2 && d == '0';
        if (leading_zero) {
            exponent -= integer_part ? 0 : 1;
            return;
        }
        exponent += integer_part ? 1 : 0;
        if (shortened.size() < 2 + kept_digits) {
            shortened.push_back(d);
        } else if (d != '0') {
            dropped = true;
        }
    };
    for (; pos < text.size() && is_digit(text[pos]); ++pos) {
        take(text[pos], true);
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && is_digit(text[pos]); ++pos) {
            take(text[pos], false);
        }
    }
    if (!any_digit) {
        return nan_value;
    }
    long long written_exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        const bool minus = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            ++pos;
        }
        const std::size_t first = pos;
        for (; pos < text.size() && is_digit(text[pos]); ++pos) {
            written_exponent = std::min(written_exponent * 10 + (text[pos] - '0'), exponent_bound);
        }
        if (pos == first) {
            return nan_value;
        }
        written_exponent = minus ? -written_exponent : written_exponent;
    }
    if (pos != text.size()) {
        return nan_value;
    }
    if (shortened.size() == 2) {
        return negative ? -0.0 : 0.0;
    }
    if (dropped) {
        shortened.push_back('1');
    }
    const long long total = std::clamp(exponent + written_exponent, -exponent_bound, exponent_bound);
    shortened += 'e';
    shortened += std::to_string(total);
    const double_conversion::StringToDoubleConverter reader(
        double_conversion::StringToDoubleConverter::NO_FLAGS, 0.0, nan_value, nullptr, nullptr);
    int processed = 0;
    const double magnitude = reader.StringToDouble(shortened.data(), static_cast<int>(shortened.size()), &processed);
    return negative ? -magnitude : magnitude;
}

// A plain decimal of at most 15 digits, such as "36.87" or "-5.", is the
// quotient of two exactly representable integers (the power at most 1e15),
// so one division rounds it correctly. Most typed values take this path.
bool read_short_decimal(std::string_view text, double& value)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        pos = 1;
    }
    std::int64_t mantissa = 0;
    int digits = 0;
    int after_point = -1;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            if (++digits > 15) {
                return false;
            }
            mantissa = mantissa * 10 + (c - '0');
            if (after_point >= 0) {
                ++after_point;
            }
        } else if (c == '.' && after_point < 0) {
            after_point = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) {
        return false;
    }
    const double magnitude = static_cast<double>(mantissa) / powers[after_point > 0 ? after_point : 0];
    value = negative ? -magnitude : magnitude;
    return true;
}

__extension__ typedef unsigned __int128 uint128;

// toFixed for the values a solve shows: |x| = m * 2^-k with k at most 64 and
// at most 8 digits, where n = round(|x| * 10^digits) (ties up, as toFixed
// picks the larger n) is computed exactly in 128-bit integers. Writes the
// text into `text` (room for 24 characters: a sign, 20 digits and the point)
// and returns its length, or 0 when the value is outside that range; the
// general converter takes it then.
std::size_t short_fixed(double x, int digits, char* text)
{
    static constexpr std::uint64_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (digits > 8 || !(std::fabs(x) < 1e15) || x == 0) {
        return 0;
    }
    // |x| = m * 2^-k, m with its hidden bit; subnormals need k > 64.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const int k = 1075 - biased_exponent;
    if (biased_exponent == 0 || k < 0 || k > 64) {
        return 0;
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    uint128 n = static_cast<uint128>(m) * powers[digits];
    if (k > 0) {
        n = (n + (static_cast<uint128>(1) << (k - 1))) >> k;
    }
    if ((n >> 64) != 0) {
        return 0;
    }
    // Written backwards: the decimals (with the zeros that lead them), the
    // point, then the integer part, at least "0".
    char backwards[24];
    char* at = backwards + sizeof backwards;
    auto v = static_cast<std::uint64_t>(n);
    for (int i = 0; i < digits; ++i) {
        *--at = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    if (digits > 0) {
        *--at = '.';
    }
    do {
        *--at = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (x < 0) {
        *--at = '-';
    }
    const auto length = static_cast<std::size_t>(backwards + sizeof backwards - at);
    std::memcpy(text, at, length);
    return length;
}

}  // namespace

double to_number(std::string_view text)
{
    if (double value = 0; read_short_decimal(text, value)) {
        return value;
    }
    const std::string_view core = trim_white_space(text);
    if (core.empty()) {
        return 0.0;
    }
    if (core.size() >= 2 && core[0] == '0') {
        switch (core[1]) {
        case 'x':
        case 'X': return parse_radix_integer(core.substr(2), 16);
        case 'o':
        case 'O': return parse_radix_integer(core.substr(2), 8);
        case 'b':
        case 'B': return parse_radix_integer(core.substr(2), 2);
        default: break;
        }
    }
    if (core.size() > long_literal) {
        return read_long_decimal(core);
    }
    // No flag: no hex or octal, no junk, no spaces (trimmed above), exact
    // case, so "infinity" and "0x1A" are junk; only "Infinity" is a symbol.
    const double_conversion::StringToDoubleConverter reader(
        double_conversion::StringToDoubleConverter::NO_FLAGS, 0.0, nan_value, "Infinity", nullptr);
    int processed = 0;
    const double value = reader.StringToDouble(
        core.data(), static_cast<int>(core.size()), &processed);
    if (processed != static_cast<int>(core.size())) {
        return nan_value;
    }
    return value;
}


std::int32_t to_int32(double x)
{
    if (!std::isfinite(x)) {
        return 0;
    }
    constexpr double two32 = 4294967296.0;
    double m = std::fmod(std::trunc(x), two32);
    if (m < 0) {
        m += two32;
    }
    if (m >= 2147483648.0) {
        m -= two32;
    }
    return static_cast<std::int32_t>(m);
}

std::size_t write_shortest(double x, char* buffer)
{
    // Integers below 2^53 print as their digits (and -0 as "0"); most
    // results are such integers, and this skips the shortest-digits search.
    // (Below 2^53 the integer conversion is exact, so it tells integers apart.)
    if (std::fabs(x) < 9007199254740992.0) {
        const auto integer = static_cast<std::int64_t>(x);
        if (static_cast<double>(integer) == x) {
            const char* end = std::to_chars(buffer, buffer + number_text_capacity, integer).ptr;
            return static_cast<std::size_t>(end - buffer);
        }
    }
    double_conversion::StringBuilder builder(buffer, static_cast<int>(number_text_capacity));
    double_conversion::DoubleToStringConverter::EcmaScriptConverter().ToShortest(x, &builder);
    const int length = builder.position();
    builder.Finalize();
    return static_cast<std::size_t>(length);
}

std::string number_to_string(double x)
{
    char buffer[number_text_capacity];
    return std::string(buffer, write_shortest(x, buffer));
}

std::size_t write_fixed(double x, int digits, char* buffer)
{
    using converter = double_conversion::DoubleToStringConverter;
    static_assert(number_text_capacity >= 1 + converter::kMaxFixedDigitsBeforePoint + 1 + converter::kMaxFixedDigitsAfterPoint + 1);
    if (digits < 0) {
        digits = 0;
    } else if (digits > converter::kMaxFixedDigitsAfterPoint) {
        digits = converter::kMaxFixedDigitsAfterPoint;
    }
    if (std::isnan(x)) {
        std::memcpy(buffer, "NaN", 3);
        return 3;
    }
    if (std::fabs(x) >= 1e21) {
        return write_shortest(x, buffer);
    }
    if (const std::size_t length = short_fixed(x, digits, buffer); length != 0) {
        return length;
    }
    double_conversion::StringBuilder builder(buffer, static_cast<int>(number_text_capacity));
    converter::EcmaScriptConverter().ToFixed(x, digits, &builder);
    const int length = builder.position();
    builder.Finalize();
    return static_cast<std::size_t>(length);
}

std::string to_fixed(double x, int digits)
{
    char buffer[number_text_capacity];
    return std::string(buffer, write_fixed(x, digits, buffer));
}

}  // namespace quilvane
