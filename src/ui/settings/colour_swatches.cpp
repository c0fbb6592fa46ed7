// The row of colour swatches and the choice of a theme.

#include <string>

#include "i18n/own_words.h"
#include "platform/stage.h"
#include "ui/settings/settings_design.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/settings_skins.h"
#include "ui/settings/swatch_names.h"

namespace quilvane {

// Returns the number between the last two underscores: in "btncolor_3_0" they stand at 8 and 10,
// so the text between is "3". A name without two underscores, or without a digit there, gives -1.
int theme_index_of(std::string_view name)
{
    const std::size_t last = name.rfind('_');
    // With the last underscore at 0, last - 1 below would wrap round to the largest value and the
    // search would find the same underscore again.
    if (last == std::string_view::npos || last == 0)
        return -1;
    const std::size_t before = name.rfind('_', last - 1);
    if (before == std::string_view::npos)
        return -1;
    const std::string_view between = name.substr(before + 1, last - before - 1);
    // Read as an integer: leading digits count, as parseInt takes them.
    std::size_t i = 0;
    while (i < between.size() && (between[i] == ' ' || between[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < between.size() && (between[i] == '-' || between[i] == '+'))
        negative = between[i++] == '-';
    long value = 0;
    const std::size_t first_digit = i;
    // Stops once the value reaches 1000, so a long run of digits cannot overflow: "12345" is read
    // as 1234.
    for (; i < between.size() && between[i] >= '0' && between[i] <= '9' && value < 1000; ++i)
        value = value * 10 + (between[i] - '0');
    if (i == first_digit)
        return -1;
    return static_cast<int>(negative ? -value : value);
}

void settings_screen::build_swatches()
{
    platform::stage& stage = *layout.stage();
    const layout_row& e5 = layout.mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)][srow_swatches];
    // Seven swatches leave eight equal gaps; the 4 taken off here is added back in each step. With
    // 480 pixels and swatches 40 wide, gap is 21, the first stands 25 in and the next 65 further
    // on.
    const int gap = static_cast<int>((doc.device.mg_screen_width - 7.0 * e5.width) / 8.0 - 4.0);
    const bool shown = !doc.display.mg_about;
    ma_btn_colors.clear();
    for (int i = 0; i < theme_count; ++i) {
        auto swatch = std::make_unique<platform::push_button>();
        // The name carries the index back to process_color, so the number must stay between the
        // last two underscores.
        const std::string name = "btncolor_" + std::to_string(i) + "_0";
        swatch->set_name(name);
        swatch->set_field("ma_btn_colors[" + std::to_string(i) + "]");
        set_swatch_skins(*swatch, mga_color[static_cast<std::size_t>(i)], i == doc.display.mg_bgcolor);
        swatch->set_label("");
        swatch->set_accessible_name(own_word(doc.display.mg_language, mga_color_hue[static_cast<std::size_t>(i)]));
        swatch->set_selected(i == doc.display.mg_bgcolor);
        swatch->move(doc.device.mg_LEFT + gap + 4 + (e5.width + 4 + gap) * i, e5.y);
        swatch->set_size(e5.width, e5.height);
        swatch->set_visible(shown);
        swatch->set_enabled(shown);
        // A swatch answers the start of a touch, not a click.
        swatch->on_touch_begin([this](platform::display_object& o) { btn_colorClick(o); });
        // The stage gets a reference and the vector the ownership; moving the pointer leaves the
        // swatch itself where it is.
        stage.add(*swatch);
        ma_btn_colors.push_back(std::move(swatch));
    }
}

void settings_screen::btn_colorClick(platform::display_object& swatch)
{
    process_color(swatch.name());
}

void settings_screen::process_color(const std::string& name)
{
    // Only the themes there are: any other number would name no palette.
    if (!doc.choose_theme(theme_index_of(name)))
        return;
    // Elements take their colours while they are built, so a new theme shows only after the screen
    // is taken down and built again.
    clear_screen2();
    init_app2();
}

}  // namespace quilvane
