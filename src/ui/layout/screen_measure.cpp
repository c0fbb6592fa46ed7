/*
 * Chooses the size a layout request works with: the full screen, or the full width with the
 * visible height on an Android device that reports one.
 */
#include "ui/layout/screen_measure.h"

#include "app/device_detection.h"

namespace quilvane {

measured_size measure_screen(int width, int height, int visible_height, int device_kind,
                             const std::string& os_description, const std::string& manufacturer)
{
    const bool android = os_description.find("Android") != std::string::npos || manufacturer.find("Android") != std::string::npos;
    if (device_kind == device_other && android && visible_height > 0)
        return {width, visible_height};
    return {width, height};
}

}  // namespace quilvane
