#pragma once
// Measuring the screen for a layout request: the full-screen size, with the
// height of the visible bounds on Android (the part the system bars leave).

#include <string>

namespace quilvane {

struct measured_size {
    int width = 0;
    int height = 0;
};

// On a device of kind 3 whose system description or manufacturer names
// "Android", the height is the visible height; a visible height of 0 (not
// reported) keeps the full height. Other devices: the full size.
measured_size measure_screen(int width, int height, int visible_height, int device_kind,
                             const std::string& os_description, const std::string& manufacturer);

// A layout request lays nothing out while either side is this small or smaller.
constexpr int smallest_screen_side = 100;

}  // namespace quilvane
