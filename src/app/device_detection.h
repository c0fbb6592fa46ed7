#pragma once
// What start-up reads from the device's own description of itself: the kind of
// device and, on an iPhone, its model number (the safe-area rules need both).

#include <string>
#include <string_view>

namespace quilvane {

// Device kinds of `mg_device`.
constexpr int device_iphone = 0;
constexpr int device_ipod = 1;
constexpr int device_ipad = 2;
constexpr int device_other = 3;

// The kind from the operating-system description, tested in this order:
// "iPad" anywhere gives 2 (also when "iPhone" is there too), else "iPod" 1,
// else "iPhone" 0, else 3. Case matters: "ipad" is another device.
int detect_device_kind(std::string_view os_description);

struct iphone_model {
    std::string mgDevice;  // e.g. "10.3"
    double mg_number = 0;  // mgDevice as a decimal number, 0 when it is none
};

// The model of an iPhone (kind 0) from its description. From the last
// "iPhone" on, the first "iPhone" (any case) is dropped and the first comma
// becomes a point: "iPhone OS 16 iPhone10,3" gives "10.3" and 10.3. When the
// last "iPhone" stands at the very start, the text stays the whole
// description and the number 0. A text that is no number, such as
// "10.3 (Simulator)", gives 0.
iphone_model detect_iphone_model(std::string_view os_description);

}  // namespace quilvane
