// Our ECMA-262 conversions against JavaScript itself: one node process
// converts every value and text, and every answer must match ours exactly.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "math/ecma_number.h"

namespace quilvane {
namespace {

namespace fs = std::filesystem;

// Each value gets max_digits + 1 toFixed columns in the node output, for 0 up to this count. The
// script has to print the same number of columns, or the field count check in the test stops the
// run.
constexpr int max_digits = 8;

// Numbers travel to node and back as their 64 bits. Decimal text would lean on the very
// conversions under test and could lose the sign of zero.
std::string bits_hex(double x)
{
    // Sixteen hex digits and the terminating zero.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return buffer;
}

double from_bits_hex(const std::string& hex)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

// Hex keeps tabs, line breaks, zero bytes and malformed UTF-8 from breaking the line format of the
// exchange files. "5\xff" becomes "35ff".
std::string bytes_hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // The unsigned type matters: where char is signed, a byte from 0x80 up would be negative and
    // index before the start of the digits.
    for (const unsigned char c : text) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// The reverse of bytes_hex, two digits to a byte. A last digit without a partner is dropped.
std::string hex_bytes(const std::string& hex)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        text.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return text;
}

// Doubles from every corner that the conversions treat differently.
std::vector<double> oracle_values()
{
    // The seed is fixed so that a mismatch can be met again on the next run. The groups below draw
    // from this one generator in turn, so adding or moving a draw changes the values after it.
    std::mt19937_64 rng(20261223);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    // The lowest bit of a fresh draw decides the sign, so each call also moves the generator on.
    const auto sign = [&](double x) { return (rng() & 1) ? -x : x; };

    // Fixed specials and hand-picked ties.
    const double specials[] = {
        0.0,
        -0.0,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        0.5,
        -0.5,
        1.5,
        -1.5,
        2.5,
        -2.5,
        0.125,
        -0.125,
        0.375,
        1.005,
        1.45,
        1.255,
        8.345,
        0.49999999999999994,
        -0.49999999999999994,
        4503599627370495.5,
        -4503599627370495.5,
        4503599627370497.0,
        9007199254740993.0,
        1e21,
        -1e21,
        999999999999999900000.0,
        1e-6,
        1e-7,
        9.999999999999999e-7,
        0.000001000000000000001,
        2147483647.0,
        2147483648.0,
        -2147483648.0,
        -2147483649.0,
        4294967295.0,
        4294967296.0,
        4294967296.5,
        -4294967297.0,
        1e60,
        1e61,
        123456789012345680000.0,
        0.1,
        0.2,
        0.3,
        1.0 / 3,
        2.0 / 3,
    };
    std::vector<double> values(std::begin(specials), std::end(specials));

    // Random bit patterns: all magnitudes, NaN payloads included.
    for (int i = 0; i < 40000; ++i) {
        values.push_back(std::bit_cast<double>(rng()));
    }
    // Subnormals.
    for (int i = 0; i < 5000; ++i) {
        // The mask keeps the sign bit and the 52 fraction bits and clears the exponent, which
        // leaves a subnormal or a zero.
        values.push_back(std::bit_cast<double>((rng() & 0x800FFFFFFFFFFFFFull)));
    }
    // A few ulps around the notation and toFixed boundaries.
    for (const double edge : {1e-6, 1e-7, 1e21, 1e-5, 1e20, 1e60, 0.5, 1.0, 2147483648.0, 4294967296.0}) {
        // Both walks start at the edge itself and move one representable double at a time, one
        // away from zero and one towards it. Ten edges with 300 steps each way give 6000 values.
        double up = edge;
        double down = edge;
        for (int i = 0; i < 300; ++i) {
            values.push_back(sign(up));
            values.push_back(sign(down));
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, 0.0);
        }
    }
    // Log-uniform over the range where toFixed prints digits.
    for (int i = 0; i < 25000; ++i) {
        // Drawing the exponent uniformly gives each power of ten the same share. Drawing the value
        // itself would leave almost nothing but numbers near the top of the range.
        values.push_back(sign(std::pow(10.0, uniform(-10.0, 22.0))));
    }
    // Short decimals such as 1.005 and 1.45, whose ties are not ties in binary.
    for (int i = 0; i < 20000; ++i) {
        const int places = static_cast<int>(rng() % 10);
        const auto digits = static_cast<double>(rng() % 100000000);
        // 1005 with 3 places gives 1.005. The division rounds to the nearest double, which mostly
        // lies a little above or below the decimal.
        values.push_back(sign(digits / std::pow(10.0, places)));
    }
    // Exact binary ties at every number of decimals: k / 2^n.
    for (int i = 0; i < 10000; ++i) {
        const int n = 1 + static_cast<int>(rng() % 12);
        const auto k = static_cast<double>(rng() % 2000000);
        // An odd number over 2^n has exactly n decimals and the last is 5, so it is a true tie
        // when shown with n - 1. With k = 0 and n = 3 this is 0.125, a tie at 2 digits.
        values.push_back(sign(std::ldexp(2 * k + 1, -n)));
    }
    // Integers, small and beyond 2^53.
    for (int i = 0; i < 10000; ++i) {
        // Powers up to 2^80 run past the 32-bit wrap, past 2^53 and past 1e21, where toFixed stops
        // printing plain digits.
        values.push_back(sign(std::trunc(std::pow(2.0, uniform(0.0, 80.0)))));
    }
    return values;
}

// Texts for ToNumber: white space of every kind, literal shapes, junk, and
// the texts of random numbers.
std::vector<std::string> oracle_texts(const std::vector<double>& values)
{
    // Some neighbours in this list straddle a rounding limit. 2.4703282292062327e-324 is just
    // under half the smallest subnormal and becomes 0, while the one ending in 8 is just over and
    // becomes that subnormal. In the same way 1.7976931348623158e308 still rounds to the largest
    // double and 1.7976931348623159e308 to Infinity.
    std::vector<std::string> texts = {
        "",
        " ",
        "\t\n\v\f\r ",
        ".",
        "5.",
        ".5",
        "+.5",
        "-.5",
        "1e-7",
        "1E+3",
        "1e",
        "e5",
        "1e+",
        "0x1A",
        "0X1a",
        "-0x1A",
        "+0x1A",
        "0x",
        "0xg",
        "0x1.5",
        "0b101",
        "0B11",
        "0b",
        "0b2",
        "0o17",
        "0O7",
        "0o8",
        "-0b1",
        "017",
        "007",
        "0.0",
        "00.5",
        "Infinity",
        "+Infinity",
        "-Infinity",
        "infinity",
        "INFINITY",
        "Inf",
        "inf",
        "NaN",
        "nan",
        "-0",
        "+0",
        "-0.0",
        "1_2",
        "1,5",
        "--1",
        "+-1",
        "- 1",
        "1 2",
        "1..2",
        "1.2.3",
        "abc",
        "12abc",
        "\xd9\xa1",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "0x1fffffffffffff",
        "0x20000000000001",
        "0x20000000000003",
        "0x" + std::string(300, 'f'),
        "0b" + std::string(60, '1'),
        "0o" + std::string(30, '7'),
        "9007199254740993",
        "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1",
        "\xc2",
        "5\xff",
        "\xed\xa0\x80",
        "\xc0\xb5",
        "5\xc2\xa0",
    };
    // Literals longer than the converter takes at once.
    const std::string zeros(5000, '0');
    std::string long_digits;
    // Steps of 7 modulo 10 pass through all ten digits before repeating: 3, 0, 7, 4, 1, 8, 5, 2,
    // 9, 6.
    for (int i = 0; i < 5000; ++i) long_digits.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
    for (const std::string& text : {
             "1" + zeros,
             "0." + zeros + "1e5010",
             "-" + zeros,
             "+" + zeros + ".",
             zeros + "e99999999999",
             "9007199254740993" + zeros + "e-5000",
             "9007199254740993." + zeros + "1",
             "-9007199254740993" + zeros + "1e-5001",
             "0.5" + zeros + "1e-323",
             "2.4703282292062327" + zeros + "e-324",
             "2.4703282292062328" + zeros + "e-324",
             "1.7976931348623158" + zeros + "e308",
             "1.7976931348623159" + zeros + "e308",
             long_digits,
             "." + long_digits,
             long_digits + ".",
             long_digits + "." + long_digits + "E-4990",
             "1e+" + zeros + "5",
             "1e-" + zeros + "5",
             long_digits + "x",
             long_digits + "e",
             long_digits + "e+",
             "-." + zeros + "e",
             "." + zeros + "..",
             long_digits + " " + long_digits,
             "++" + long_digits,
             zeros + "Infinity",
             "." + std::string(5000, '.'),
             "   " + long_digits + "\xe2\x80\x80",
             "0x" + std::string(5000, 'f'),
             "0b1" + zeros + "1",
         }) {
        // The far end of these texts decides the answer. "0." with 5000 zeros and "1e5010" is
        // 1e-5001 times 1e5010, so 1e9, and neither part may overflow or vanish alone. In
        // "9007199254740993." with 5000 zeros and a 1, the last digit lifts the number off the tie
        // at 2^53 + 1, so it rounds up instead of to even.
        texts.push_back(text);
    }
    // The length is given because a string built from the bare literal would end at the zero byte.
    texts.push_back(std::string("5\0", 2));
    // The literal is split after \0, since "\05" in one piece would be read as a single octal
    // escape.
    texts.push_back(std::string("\0"
                                "5",
                                2));
    // Every white space and line terminator around a number, and U+180E, which is none.
    const char* spaces[] = {
        "\xc2\xa0",
        "\xe1\x9a\x80",
        "\xe2\x80\x80",
        "\xe2\x80\x81",
        "\xe2\x80\x82",
        "\xe2\x80\x83",
        "\xe2\x80\x84",
        "\xe2\x80\x85",
        "\xe2\x80\x86",
        "\xe2\x80\x87",
        "\xe2\x80\x88",
        "\xe2\x80\x89",
        "\xe2\x80\x8a",
        "\xe2\x80\xa8",
        "\xe2\x80\xa9",
        "\xe2\x80\xaf",
        "\xe2\x81\x9f",
        "\xe3\x80\x80",
        "\xef\xbb\xbf",
        "\xe1\xa0\x8e",
        "\xe2\x80\x8b",
        "\x85",
        "\xc2\x85",
        "\t",
        "\v",
        "\f",
        "\r",
        "\n",
    };
    // Each entry is tried alone, before, after and on both sides of a number, and between two
    // digits.
    for (const std::string space : spaces) {
        texts.push_back(space);
        texts.push_back(space + "12.5");
        texts.push_back("-7" + space);
        texts.push_back(space + "0x1A" + space);
        texts.push_back("1" + space + "2");
    }
    // Random strings over the characters of literals.
    std::mt19937_64 rng(7);
    // These characters make up decimals, exponents, the three radix prefixes and parts of
    // "Infinity", so short random strings are often almost valid and sometimes valid.
    const std::string alphabet = "0123456789.eE+-xXoObB_ ,aIfinty";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // The length is drawn once, when the loop starts, and runs from 0 to 7, so empty texts
        // occur too.
        for (std::size_t n = rng() % 8; n > 0; --n) {
            text.push_back(alphabet[rng() % alphabet.size()]);
        }
        texts.push_back(text);
    }
    // The texts of numbers read back.
    for (std::size_t i = 0; i < values.size(); i += 10) {
        texts.push_back(number_to_string(values[i]));
        // The index moves in tens, and 10 leaves 1 when divided by 9, so successive picks go
        // through the digit counts 0 to 8 in turn.
        texts.push_back(to_fixed(values[i], static_cast<int>(i % 9)));
    }
    return texts;
}

// Empty fields between tabs are kept, but an empty one after the last tab is lost: "a\t" gives one
// field. Callers therefore check the number of fields before they index.
std::vector<std::string> split_tabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

bool same_number(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Counts all mismatches but keeps the text of the first ten, so that one systematic error does not
// flood the report.
struct mismatches {
    std::size_t count = 0;
    std::ostringstream first;

    void add(const std::string& what, const std::string& ours, const std::string& node)
    {
        if (++count <= 10) {
            first << "  " << what << ": ours \"" << ours << "\", node \"" << node << "\"\n";
        }
    }
};

TEST(EcmaOracle, MatchesNodeOnValuesAndTexts)
{
    // Without node the test fails instead of being skipped, as nothing would have been compared.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
        << "node (Node.js) is not on PATH; it is the oracle of this test. Install the "
           "nodejs package (make test does it).";

    const std::vector<double> values = oracle_values();
    // The texts include printed forms of the values, so the values have to be built first.
    const std::vector<std::string> texts = oracle_texts(values);
    // Guards against a generator loop being cut down unnoticed; the loops above give 116000 values
    // besides the specials.
    ASSERT_GE(values.size(), 100000u);

    // The random part of the name keeps test runs that happen at the same time out of each other's
    // files.
    const fs::path dir = fs::temp_directory_path() / ("quilvane_oracle_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const fs::path values_path = dir / "values.txt";
    const fs::path texts_path = dir / "texts.txt";
    const fs::path out_path = dir / "out.txt";
    {
        // The inner block closes both streams at its end. Without it, node could start while the
        // last lines are still in a buffer.
        std::ofstream out(values_path, std::ios::binary);
        for (const double x : values) {
            out << bits_hex(x) << '\n';
        }
        std::ofstream text_out(texts_path, std::ios::binary);
        for (const std::string& text : texts) {
            // The leading 't' keeps the line of an empty text from being empty. It is cut off
            // again when the answers are read.
            text_out << 't' << bytes_hex(text) << '\n';
        }
    }
    const std::string script = std::string(QUILVANE_SOURCE_DIR) + "/tests/math/ecma_oracle.js";
    const std::string command = "node '" + script + "' '" + values_path.string() + "' '" + texts_path.string() + "' '" + out_path.string() + "'";
    const int status = std::system(command.c_str());
    // The answers are read and the folder is removed before status is checked, because a failing
    // ASSERT leaves the test at once and the files would stay behind.
    std::ifstream in(out_path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    fs::remove_all(dir);
    ASSERT_EQ(status, 0) << "node failed: " << command;
    // One line is expected for each input, first the values and then the texts, both in the order
    // written.
    ASSERT_EQ(lines.size(), values.size() + texts.size()) << "node answered too few lines";

    mismatches bad;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::vector<std::string> f = split_tabs(lines[i]);
        // The 13 fields are the echoed bits, String, the bits of Math.round, the ToInt32 result
        // and nine toFixed texts.
        ASSERT_EQ(f.size(), 4u + max_digits + 1) << lines[i];
        const double x = values[i];
        // The echo proves that this line answers this value. If the lines had slipped by one, the
        // comparisons below would mean nothing.
        ASSERT_EQ(f[0], bits_hex(x));
        const std::string name = "x=" + number_to_string(x) + " (0x" + f[0] + ")";
        if (number_to_string(x) != f[1]) {
            bad.add("String(" + name + ")", number_to_string(x), f[1]);
        }
        // Compared through same_number and not as hex, because NaN payloads may differ, while a
        // lost minus on zero must still be caught.
        if (!same_number(math_round(x), from_bits_hex(f[2]))) {
            bad.add("Math.round(" + name + ")", bits_hex(math_round(x)), f[2]);
        }
        if (std::to_string(to_int32(x)) != f[3]) {
            bad.add(name + "|0", std::to_string(to_int32(x)), f[3]);
        }
        for (int digits = 0; digits <= max_digits; ++digits) {
            const std::string ours = to_fixed(x, digits);
            if (ours != f[4 + digits]) {
                bad.add(name + ".toFixed(" + std::to_string(digits) + ")", ours, f[4 + digits]);
            }
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::vector<std::string> f = split_tabs(lines[values.size() + i]);
        ASSERT_EQ(f.size(), 2u) << lines[values.size() + i];
        // Decoding the echo and comparing it with the original checks the order of the lines and
        // also the way through bytes_hex and back.
        const std::string text = hex_bytes(f[0].substr(1));
        ASSERT_EQ(text, texts[i]);
        const double ours = to_number(text);
        if (!same_number(ours, from_bits_hex(f[1]))) {
            bad.add("Number(0x" + f[0].substr(1) + " \"" + text + "\")", bits_hex(ours), f[1]);
        }
    }
    std::printf("compared %zu values (String, Math.round, ToInt32, toFixed 0..%d) and %zu texts (Number)\n",
                values.size(), max_digits, texts.size());
    // This comes after both loops and fails once, so the report holds the full count and examples
    // from different conversions.
    EXPECT_EQ(bad.count, 0u) << bad.count << " mismatches, the first:\n"
                             << bad.first.str();
}

}  // namespace
}  // namespace quilvane
