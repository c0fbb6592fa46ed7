// Tearing the calculator screen down before a rebuild or before the settings
// screen. Every step skips what is not on screen, so a second tear-down finds
// nothing to remove.

#include "ui/calculator/calculator_screen.h"
#include "platform/stage.h"

namespace quilvane {

namespace {

// Takes a control off the stage but leaves it owned by its pointer, so a rebuild can put the same
// object back. A null pointer or a control that is not on the stage is passed over.
template <class T>
void take_off(platform::stage& stage, const std::unique_ptr<T>& object)
{
    if (object && stage.contains(*object))
        stage.remove(*object);
}

}  // namespace

// Knows a single name, "m_Triangle"; any other name leaves the stage as it was.
void calculator_screen::mRemoveChild(const std::string& name)
{
    if (!layout.stage())
        return;
    if (name == "m_Triangle")
        take_off(*layout.stage(), m_Triangle);
}

void calculator_screen::clear_fields(bool /*flag*/)
{
    if (!layout.stage())
        return;
    platform::stage& stage = *layout.stage();

    for (std::size_t i = 0; i < ma_btnFormats.size(); ++i) {
        auto& button = ma_btnFormats[i];
        if (!button || !stage.contains(*button))
            continue;
        // The text and the small triangle are children of the button, not of the stage, so they
        // come off the button itself.
        if (ma_btnText[i])
            button->remove_child(*ma_btnText[i]);
        if (ma_Triangles[i])
            button->remove_child(*ma_Triangles[i]);
        stage.remove(*button);
    }

    for (int i = 0; i < update_ml_num(); ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        if (ma_textFields[n] && stage.contains(*ma_textFields[n])) {
            // The handler is emptied before the field leaves the stage, so a field that is off
            // screen has no change handler left to run.
            ma_textFields[n]->on_change({});
            stage.remove(*ma_textFields[n]);
        }
        if (ma_Titles[n] && stage.contains(*ma_Titles[n])) {
            ma_Titles[n]->on_click({});
            stage.remove(*ma_Titles[n]);
        }
        take_off(stage, ma_Rect[n]);
    }

    // Drawing and cue are dropped whenever the figure exists, even if it is off the stage already;
    // the figure itself goes just after.
    if (m_Triangle) {
        m_Triangle->clear();
        if (m_details_cue)
            m_Triangle->remove_child(*m_details_cue);
    }
    mRemoveChild("m_Triangle");

    for (std::size_t c = 0; c < 3; ++c) {
        take_off(stage, ma_angles[c]);
        if (ma_angles2[c]) {
            ma_angles2[c]->clear();
            take_off(stage, ma_angles2[c]);
        }
        take_off(stage, ma_sides[c]);
    }
}

void calculator_screen::clear_screen(bool detachView)
{
    // No resize may start a rebuild of a half-removed screen.
    const bool was_attached = layout.resize_handler_attached();
    // Detached only if it was attached, and attached again at the end on the same condition, so a
    // caller that had it detached finds it still detached.
    if (was_attached)
        layout.detach_resize_handler();

    clear_fields(false);

    if (layout.stage()) {
        platform::stage& stage = *layout.stage();
        // The grid size may differ from the number of key slots; the second bound keeps the index
        // inside ma_btns.
        for (int k = 0; k < m_row * m_col && k < key_count; ++k) {
            auto& key = ma_btns[static_cast<std::size_t>(k)];
            if (key && stage.contains(*key)) {
                key->on_touch_end({});
                key->on_click({});
                stage.remove(*key);
            }
        }

        if (btn_info && btn_info_text)
            btn_info->remove_child(*btn_info_text);
        take_off(stage, btn_info);
        take_off(stage, btn_history);
        take_off(stage, btn_undo);
        take_off(stage, btn_back);
        take_off(stage, btn_forward);
        take_off(stage, btn_show_hide);
        take_off(stage, btn_email);
        take_off(stage, btn_email2);
        take_off(stage, btn_clearhistory);

        // With the keypad up, show_hide has already taken the panel off. Without detachView a
        // panel on screen stays there through the tear-down.
        if (detachView && !doc.display.mg_keyboard && result_webview)
            result_webview->take_off();

        take_off(stage, r_line2);
        if (r_white && stage.contains(*r_white)) {
            r_white->on_click({});
            stage.remove(*r_white);
        }
        take_off(stage, r_black);
        take_off(stage, r_main_bg);
        if (btn_bg && stage.contains(*btn_bg)) {
            btn_bg->on_click({});
            stage.remove(*btn_bg);
        }
    }

    if (was_attached)
        layout.attach_resize_handler();
}

}  // namespace quilvane
