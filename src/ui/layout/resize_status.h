#pragma once
// What serving one layout request (`processResize`) came to; anything but
// `served` means the request must be tried again.

namespace quilvane {

enum class resize_status : int {
    too_small = -2,  // a side of 100 pixels or less: nothing changed
    busy = -1,  // another request is being served
    not_first = 0,  // the stamp is not first in the queue
    served = 1,
};

}  // namespace quilvane
