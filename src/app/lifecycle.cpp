// Answers to the application's activation, deactivation and exit. In the
// background the app follows no resizes; leaving it saves the settings and
// the history.

#include "app/document_class.h"

namespace quilvane {

using platform::app_event;

document_class::~document_class()
{
    for (app_event event : {app_event::activate, app_event::deactivate, app_event::exit})
        m_runtime.detach_app_event(event);
}

bool document_class::resize_handler_attached() const
{
    return m_screen ? m_screen->resize_handler_attached() : m_resize_attached;
}

void document_class::attach_resize_handler()
{
    if (m_screen)
        m_screen->attach_resize_handler();
    m_resize_attached = true;
}

void document_class::detach_resize_handler()
{
    if (m_screen)
        m_screen->detach_resize_handler();
    m_resize_attached = false;
}

void document_class::update_data_in()
{
    if (m_screen)
        m_screen->update_data_in();
}

void document_class::attach_app_event_handlers()
{
    // A build re-arms a handler that an earlier event removed.
    if (!m_runtime.app_event_attached(app_event::activate))
        m_runtime.attach_app_event(app_event::activate, [this] { onAppActivate(); });
    if (!m_runtime.app_event_attached(app_event::deactivate))
        m_runtime.attach_app_event(app_event::deactivate, [this] { onAppDeactivate(); });
    if (!m_runtime.app_event_attached(app_event::exit))
        m_runtime.attach_app_event(app_event::exit, [this] { onAppExit(); });
}

void document_class::onAppActivate()
{
    // Answered once per arming.
    if (m_runtime.app_event_attached(app_event::activate))
        m_runtime.detach_app_event(app_event::activate);
    if (!resize_handler_attached())
        attach_resize_handler();
    // A turn or resize in the background is laid out now, not at the next one.
    if (m_screen)
        m_screen->catch_up_resize();
}

void document_class::onAppDeactivate()
{
    if (resize_handler_attached())
        detach_resize_handler();
    update_data_in();
    save_dat_or_keep_unsaved();
    if (!m_runtime.app_event_attached(app_event::activate))
        m_runtime.attach_app_event(app_event::activate, [this] { onAppActivate(); });
}

void document_class::onAppExit()
{
    // No deactivation follows the exit.
    if (m_runtime.app_event_attached(app_event::deactivate))
        m_runtime.detach_app_event(app_event::deactivate);
    if (resize_handler_attached())
        detach_resize_handler();
    update_data_in();
    save_dat_or_keep_unsaved();
}

}  // namespace quilvane
