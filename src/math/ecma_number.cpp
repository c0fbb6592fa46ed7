#include "math/ecma_number.h"

#include <double-conversion/double-conversion.h>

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
double parse_radix_integer(std::string_view digits, int radix)
{
    if (digits.empty()) {
        return nan_value;
    }
    const int bits_per_digit = radix == 16 ? 4 : radix == 8 ? 3 : 1;
    std::string bits;  // the significant bits, most significant first
    for (const char c : digits) {
        const int v = digit_value(c);
        if (v >= radix) {
            return nan_value;
        }
        for (int b = bits_per_digit - 1; b >= 0; --b) {
            const bool one = ((v >> b) & 1) != 0;
            if (one || !bits.empty()) {
                bits.push_back(one ? '1' : '0');
            }
        }
    }
    constexpr std::size_t mantissa_bits = 53;
    std::uint64_t mantissa = 0;
    const std::size_t kept = bits.size() < mantissa_bits ? bits.size() : mantissa_bits;
    for (std::size_t i = 0; i < kept; ++i) {
        mantissa = (mantissa << 1) | (bits[i] == '1' ? 1u : 0u);
    }
    if (bits.size() <= mantissa_bits) {
        return static_cast<double>(mantissa);
    }
    const bool round_bit = bits[mantissa_bits] == '1';
    const bool sticky = bits.find('1', mantissa_bits + 1) != std::string::npos;
    if (round_bit && (sticky || (mantissa & 1u) != 0)) {
        ++mantissa;  // may reach 2^53, which is still exact
    }
    const auto shift = static_cast<long long>(bits.size() - mantissa_bits);
    if (shift > 2000) {
        return infinity;
    }
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift));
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
        case 'x': case 'X': return parse_radix_integer(core.substr(2), 16);
        case 'o': case 'O': return parse_radix_integer(core.substr(2), 8);
        case 'b': case 'B': return parse_radix_integer(core.substr(2), 2);
        default: break;
        }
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
    static_assert(number_text_capacity
                  >= 1 + converter::kMaxFixedDigitsBeforePoint + 1 + converter::kMaxFixedDigitsAfterPoint + 1);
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
