// The results tidying and the e-mail on any text: the tidied text is one
// line, well-formed UTF-8 stays so, the percent-encoding decodes back to the
// body and uses only its own characters, and the address is made of them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/utf16.h"
#include "results/results_document.h"
#include "results/results_mail.h"

namespace {

using namespace quilvane;

bool well_formed(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t n = utf8_sequence(text, pos, c);
        if (n == 0)
            return false;
        pos += n;
    }
    return true;
}

bool unreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not ours
}

// Decodes `encoded`, checking its form on the way.
std::string decode(std::string_view encoded)
{
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            FUZZ_CHECK(unreserved(encoded[i]));
            out.push_back(encoded[i]);
            continue;
        }
        FUZZ_CHECK(i + 2 < encoded.size());
        const int high = hex_value(encoded[i + 1]);
        const int low = hex_value(encoded[i + 2]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        const char byte = static_cast<char>(high * 16 + low);
        FUZZ_CHECK(!unreserved(byte));  // what may stand as it is, does
        out.push_back(byte);
        i += 2;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string tidied = tidy_results_text(text);
    FUZZ_CHECK(tidied.find('\n') == std::string::npos);
    if (well_formed(text))
        FUZZ_CHECK(well_formed(tidied));

    const mail_footer footer{"www.corvessa.example", "Clear answers for every triangle"};
    const std::string body = mail_body(text, footer);
    const std::string encoded = percent_encode(body);
    FUZZ_CHECK(decode(encoded) == body);
    FUZZ_CHECK(mail_address(body) == "mailto: ?subject=" + std::string(mail_subject) + "&body=" + encoded);
    return 0;
}
