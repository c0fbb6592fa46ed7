#pragma once
// Internal to the platform: which application event a change of Qt's
// application state reports.

#include <Qt>

#include <optional>

#include "platform/runtime.h"

namespace platform {

// Whether the state means "in the background". On a phone losing the
// foreground is already the inactive state; on a desktop an unfocused window
// is still on screen, and only a hidden or suspended application is away.
bool in_background(Qt::ApplicationState state, bool phone);

// The event of a move from was_background to state: deactivate on going to the
// background, activate on coming back to the active state, else none.
std::optional<app_event> app_event_for(bool was_background, Qt::ApplicationState state, bool phone);

}  // namespace platform
