/*
 * Turns the system's description of itself into a device kind and an iPhone model number by plain
 * text search. Neither function keeps state, and the model search does not check the kind, so the
 * caller asks for it only on an iPhone.
 */
#include "app/device_detection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/ascii_case.h"
#include "math/ecma_number.h"

namespace quilvane {

namespace {

constexpr std::string_view iphone = "iPhone";

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

}  // namespace

int detect_device_kind(std::string_view os_description)
{
    if (contains(os_description, "iPad"))
        return device_ipad;
    if (contains(os_description, "iPod"))
        return device_ipod;
    if (contains(os_description, iphone))
        return device_iphone;
    return device_other;
}

iphone_model detect_iphone_model(std::string_view os_description)
{
    iphone_model model;
    model.mgDevice = std::string(os_description);
    const std::size_t last = os_description.rfind(iphone);
    if (last == std::string_view::npos || last == 0)
        return model;

    // The text now begins at the match, so the erase takes its front: "iPhone12,1" becomes "12,1",
    // then "12.1".
    std::string text(os_description.substr(last));
    const std::size_t name = find_ignoring_case(text, iphone);
    if (name != std::string::npos)
        text.erase(name, iphone.size());
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos)
        text[comma] = '.';

    // Read before the move on the next line empties the text.
    const double number = to_number(text);
    model.mgDevice = std::move(text);
    model.mg_number = std::isnan(number) ? 0.0 : number;
    return model;
}

}  // namespace quilvane
