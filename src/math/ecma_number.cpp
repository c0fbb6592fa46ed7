#include "math/ecma_number.h"

#include <double-conversion/double-conversion.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "math/utf16.h"

namespace quilvane {

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// StrWhiteSpaceChar: WhiteSpace (incl. every Zs space) and LineTerminator.
// U+180E left Zs in Unicode 6.3, so it is not here.
bool is_str_white_space(char32_t c)
{
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
    case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// The text without its surrounding white space; malformed bytes are not
// white space, so they stay and make the literal junk.
std::string_view trim_white_space(std::string_view text)
{
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t len = utf8_sequence(text, pos, c);
        const bool space = len != 0 && is_str_white_space(c);
        if (len == 0) {
            len = 1;
        }
        if (!space) {
            if (begin == text.size()) {
                begin = pos;
            }
            end = pos + len;
        }
        pos += len;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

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

}  // namespace

double to_number(std::string_view text)
{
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

double math_round(double x)
{
    if (!std::isfinite(x) || x == 0) {
        return x;
    }
    // floor(x + 0.5) would round 0.49999999999999994 up to 1; comparing the
    // fraction x - floor(x) with 0.5 does not (it is exact except in (-1, 0),
    // where its rounding cannot cross 0.5).
    double r = std::floor(x);
    if (x - r >= 0.5) {
        r += 1;
    }
    return r == 0 ? std::copysign(0.0, x) : r;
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

std::string number_to_string(double x)
{
    char buffer[64];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    double_conversion::DoubleToStringConverter::EcmaScriptConverter().ToShortest(x, &builder);
    return std::string(builder.Finalize());
}

std::string to_fixed(double x, int digits)
{
    using converter = double_conversion::DoubleToStringConverter;
    if (digits < 0) {
        digits = 0;
    } else if (digits > converter::kMaxFixedDigitsAfterPoint) {
        digits = converter::kMaxFixedDigitsAfterPoint;
    }
    if (std::isnan(x)) {
        return "NaN";
    }
    if (std::fabs(x) >= 1e21) {
        return number_to_string(x);
    }
    char buffer[1 + converter::kMaxFixedDigitsBeforePoint + 1 + converter::kMaxFixedDigitsAfterPoint + 8];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    converter::EcmaScriptConverter().ToFixed(x, digits, &builder);
    return std::string(builder.Finalize());
}

}  // namespace quilvane
