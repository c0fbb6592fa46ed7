#pragma once
// What the application's own routines need of the screen that is showing:
// activation, deactivation and exit follow or stop following resizes, and
// copy what the user typed into the coefficient table before a save, whose
// outcome the screen hears. The
// screens' shared layout implements it; the application knows no screen.

namespace quilvane {

class screen_link {
public:
    // The showing screen's value fields into the coefficient table; nothing
    // on a screen without value fields.
    virtual void update_data_in() = 0;
    // The display surface's resize handler.
    virtual bool resize_handler_attached() const = 0;
    virtual void attach_resize_handler() = 0;
    virtual void detach_resize_handler() = 0;
    // Lays the showing screen out again if the surface changed size while no
    // resize was followed; nothing when it did not.
    virtual void catch_up_resize() = 0;
    // A save of the data file worked or failed (the state then stays
    // unsaved until a later save works); the showing screen may say so.
    virtual void data_file_saved(bool saved) = 0;

protected:
    ~screen_link() = default;
};

}  // namespace quilvane
