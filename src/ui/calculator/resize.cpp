// document_class's layout requests: the queue mga_stack, the guard
// mg_resizing, and the resize event of the display surface.

#include "app/device_detection.h"
#include "app/document_class.h"
#include "platform/stage.h"
#include "ui/calculator/row_scaling.h"
#include "ui/calculator/safe_area.h"
#include "ui/calculator/screen_measure.h"

#include <algorithm>

namespace quilvane {

namespace {

constexpr int retry_wait_ms = 50;
// A request that keeps failing (a screen of 100 pixels or less, a stale guard
// or queue head) stops retrying after this long instead of freezing the app;
// the next resize event makes a new request.
constexpr double retry_limit_ms = 2000;
constexpr int calculator_screen = 0;

}  // namespace

int document_class::processResize(double stamp)
{
    if (mg_resizing)
        return -1;
    if (mga_stack.empty() || mga_stack.front() != stamp)
        return 0;
    mg_resizing = true;
    if (resize_handler_attached())
        detach_resize_handler();

    const platform::runtime& rt = m_runtime;
    const measured_size size = measure_screen(rt.screen_width(), rt.screen_height(), rt.visible_height(),
                                              mg_device, rt.os_description(), rt.manufacturer());
    if (size.width <= smallest_screen_side || size.height <= smallest_screen_side) {
        mg_resizing = false;
        if (!resize_handler_attached())
            attach_resize_handler();
        return -2;
    }

    const usable_area laid_out{mg_LEFT, mg_TOP, mg_screen_width, mg_screen_height};
    const int laid_out_orientation = mg_orientation;
    mg_orientation = orientation_of(size.width, size.height);
    usable_area area{mg_LEFT, mg_TOP, size.width, size.height};
    if (mg_device == device_iphone && is_safe_area(size.width, size.height)) {
        const safe_insets insets{true, mg_marginTop, mg_marginBottom};
        area = apply_safe_area(insets, size.width, size.height, mg_orientation, mg_LEFT, mg_TOP);
        mg_LEFT = area.left;
        mg_TOP = area.top;
    }

    // A turn that happens to leave the usable size as it was still needs the
    // rows of the new orientation, which were never scaled.
    const bool layout_changed = area.width != laid_out.width || area.height != laid_out.height
        || area.left != laid_out.left || area.top != laid_out.top || mg_orientation != laid_out_orientation;
    if (!mg_done || layout_changed) {
        const bool built = mg_done;
        if (mg_current_screen == calculator_screen) {
            if (built) {
                update_data_in();
                clear_screen(true);
            }
            mg_screen_width = area.width;
            mg_screen_height = area.height;
            resize_elements();
            init_app(!built);
        } else {
            if (built)
                clear_screen2();
            mg_screen_width = area.width;
            mg_screen_height = area.height;
            resize_elements2();
            init_app2();
        }
    }

    if (!resize_handler_attached())
        attach_resize_handler();
    return 1;   // the guard stays set: the caller releases it
}

int document_class::serve_layout_request(double stamp, int settle_ms)
{
    mga_stack.push_back(stamp);
    const double start = m_runtime.now_ms();
    int result = processResize(stamp);
    while (result <= 0) {
        if (m_runtime.now_ms() - start >= retry_limit_ms) {
            const auto own = std::find(mga_stack.begin(), mga_stack.end(), stamp);
            if (own != mga_stack.end())
                mga_stack.erase(own);
            return result;
        }
        sleep(retry_wait_ms);
        result = processResize(stamp);
    }
    if (settle_ms > 0)
        sleep(settle_ms);
    mg_resizing = false;
    if (!mga_stack.empty())
        mga_stack.erase(mga_stack.begin());
    return result;
}

void document_class::handleResize()
{
    detach_resize_handler();
    serve_layout_request(m_runtime.now_ms(), 10);
    if (!resize_handler_attached())
        attach_resize_handler();
}

bool document_class::resize_handler_attached() const
{
    return m_stage ? m_stage->resize_attached() : m_resize_attached;
}

void document_class::attach_resize_handler()
{
    if (m_stage)
        m_stage->attach_resize([this] { handleResize(); });
    m_resize_attached = true;
}

void document_class::detach_resize_handler()
{
    if (m_stage)
        m_stage->detach_resize();
    m_resize_attached = false;
}

}  // namespace quilvane
