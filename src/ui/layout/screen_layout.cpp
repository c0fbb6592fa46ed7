// The layout requests: the queue mga_stack, the guard mg_resizing, and the
// resize event of the display surface.

#include "ui/layout/screen_layout.h"

#include "app/device_detection.h"
#include "platform/stage.h"
#include "ui/layout/row_scaling.h"
#include "ui/layout/safe_area.h"
#include "ui/layout/screen_measure.h"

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

screen_layout::screen_layout(document_class& doc, platform::runtime& runtime)
    : m_doc(doc), m_runtime(runtime)
{
    m_doc.link_screen(this);
}

// The attached resize callback captures this object, so it must be detached before the object
// goes, and the document's pointer cleared.
screen_layout::~screen_layout()
{
    m_doc.link_screen(nullptr);
    if (m_stage)
        m_stage->detach_resize();
}

void screen_layout::set_screens(layout_target* calculator, layout_target* settings)
{
    m_calculator = calculator;
    m_settings = settings;
}

// Any screen number other than 0 selects the settings target. Either target may be null, so
// callers test the result.
layout_target* screen_layout::showing() const
{
    return m_doc.device.mg_current_screen == calculator_screen ? m_calculator : m_settings;
}

void screen_layout::update_data_in()
{
    if (layout_target* screen = showing())
        screen->update_data_in();
}

void screen_layout::data_file_saved(bool saved)
{
    if (layout_target* screen = showing())
        screen->data_file_saved(saved);
}

// Makes one attempt at a request and never waits. The stamp must already be in mga_stack; this
// method leaves the queue alone, and serve_layout_request removes the stamp.
resize_status screen_layout::processResize(double stamp)
{
    if (mg_resizing)
        return resize_status::busy;
    if (mga_stack.empty() || mga_stack.front() != stamp)
        return resize_status::not_first;
    // From here on other attempts get busy. The too_small exit releases the guard itself, whereas
    // the served exit leaves that to the caller.
    mg_resizing = true;
    if (resize_handler_attached())
        detach_resize_handler();

    const platform::runtime& rt = m_runtime;
    const measured_size size = measure_screen(rt.screen_width(), rt.screen_height(), rt.visible_height(),
                                              m_doc.device.mg_device, rt.os_description(), rt.manufacturer());
    if (size.width <= smallest_screen_side || size.height <= smallest_screen_side) {
        mg_resizing = false;
        if (!resize_handler_attached())
            attach_resize_handler();
        return resize_status::too_small;
    }

    // The raw surface size is noted, not the usable one, because catch_up_resize compares against
    // the raw size. A size rejected above is not noted.
    m_laid_out_width = rt.screen_width();
    m_laid_out_height = rt.screen_height();
    // Copy the old area and orientation now: the lines below overwrite them in the device, and the
    // comparison needs both states.
    const usable_area laid_out{m_doc.device.mg_LEFT, m_doc.device.mg_TOP, m_doc.device.mg_screen_width, m_doc.device.mg_screen_height};
    const int laid_out_orientation = m_doc.device.mg_orientation;
    m_doc.device.mg_orientation = orientation_of(size.width, size.height);
    usable_area area{m_doc.device.mg_LEFT, m_doc.device.mg_TOP, size.width, size.height};
    if (m_doc.device.mg_device == device_iphone && is_safe_area(size.width, size.height)) {
        const safe_insets insets{true, m_doc.device.mg_marginTop, m_doc.device.mg_marginBottom};
        area = apply_safe_area(insets, size.width, size.height, m_doc.device.mg_orientation, m_doc.device.mg_LEFT, m_doc.device.mg_TOP);
        m_doc.device.mg_LEFT = area.left;
        m_doc.device.mg_TOP = area.top;
    }

    // A turn that happens to leave the usable size as it was still needs the
    // rows of the new orientation, which were never scaled.
    const bool layout_changed = area.width != laid_out.width || area.height != laid_out.height || area.left != laid_out.left || area.top != laid_out.top || m_doc.device.mg_orientation != laid_out_orientation;
    // The first layout always builds; later ones only when the area or the orientation differs
    // from the copy.
    if (!m_doc.device.mg_done || layout_changed) {
        const bool built = m_doc.device.mg_done;
        if (layout_target* screen = showing()) {
            // A built screen is updated and torn down while the device still holds the old width
            // and height. The new ones must be stored before scale() and build() run.
            if (built) {
                screen->update_data_in();
                screen->tear_down();
            }
            m_doc.device.mg_screen_width = area.width;
            m_doc.device.mg_screen_height = area.height;
            screen->scale();
            screen->build(!built);
        } else {
            // With no screen to build, the size is still stored, so that the next request compares
            // against it.
            m_doc.device.mg_screen_width = area.width;
            m_doc.device.mg_screen_height = area.height;
        }
    }

    if (!resize_handler_attached())
        attach_resize_handler();
    return resize_status::served;  // the guard stays set: the caller releases it
}

// Queues the stamp and repeats processResize until it is served or the time limit passes. The
// first attempt is made at once, and with waits of 50 ms the limit of 2000 ms allows about 40
// more.
resize_status screen_layout::serve_layout_request(double stamp, int settle_ms)
{
    mga_stack.push_back(stamp);
    const double start = m_runtime.now_ms();
    resize_status result = processResize(stamp);
    while (result != resize_status::served) {
        if (m_runtime.now_ms() - start >= retry_limit_ms) {
            // Take out this request's own stamp, wherever it stands; left at the front, it would
            // make later requests not_first.
            const auto own = std::find(mga_stack.begin(), mga_stack.end(), stamp);
            if (own != mga_stack.end())
                mga_stack.erase(own);
            return result;
        }
        m_doc.sleep(retry_wait_ms);
        result = processResize(stamp);
    }
    // The guard is still set during this wait, so an attempt made meanwhile gets busy.
    if (settle_ms > 0)
        m_doc.sleep(settle_ms);
    mg_resizing = false;
    // The front is this request's stamp: processResize serves no other, and new stamps join at the
    // back.
    if (!mga_stack.empty())
        mga_stack.erase(mga_stack.begin());
    return result;
}

// The handler is taken off first, so that a further resize event does not start a second request
// from inside this one.
void screen_layout::handleResize()
{
    detach_resize_handler();
    serve_layout_request(m_runtime.now_ms(), 10);
    // A busy or not_first result returns before processResize reaches its own attach, so the
    // handler is put back here.
    if (!resize_handler_attached())
        attach_resize_handler();
}

// Starts a layout when the surface changed size without one following. A detached handler or a set
// guard means a request is already under way, and it is left to finish.
void screen_layout::catch_up_resize()
{
    // Only a built screen on a surface whose size moved on; a request finds the rest.
    if (!m_stage || !m_doc.device.mg_done || !resize_handler_attached() || mg_resizing)
        return;
    if (m_runtime.screen_width() == m_laid_out_width && m_runtime.screen_height() == m_laid_out_height)
        return;
    handleResize();
}

// With a stage, the stage's own state decides; the flag stands in only when there is none.
// Attaching and detaching update both.
bool screen_layout::resize_handler_attached() const
{
    return m_stage ? m_stage->resize_attached() : m_resize_attached;
}

void screen_layout::attach_resize_handler()
{
    if (m_stage)
        m_stage->attach_resize([this] { handleResize(); });
    m_resize_attached = true;
}

void screen_layout::detach_resize_handler()
{
    if (m_stage)
        m_stage->detach_resize();
    m_resize_attached = false;
}

}  // namespace quilvane
