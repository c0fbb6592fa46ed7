#include "app/document_class.h"

#include <cmath>

#include "app/device_detection.h"
#include "i18n/languages.h"

namespace quilvane {

namespace {

// Items whose data is the index as decimal text, with the given labels.
template <typename Labels>
std::vector<list_item> indexed_items(const Labels& labels)
{
    std::vector<list_item> items;
    items.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        items.push_back({std::string(labels[i]), std::to_string(i)});
    return items;
}

constexpr std::array<std::string_view, 9> dp_labels{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
// The screens label these when they are built; the length tells the choices.
constexpr std::array<std::string_view, 2> unlabelled_pair{"", ""};

}  // namespace

document_class::document_class(platform::runtime& runtime)
    : m_runtime(runtime)
{
    solving.ma_mg_Coefficients = {fresh_coefficient_row(), fresh_coefficient_row()};

    lists.mg_format_data = indexed_items(unlabelled_pair);
    lists.mg_format2_data = indexed_items(unlabelled_pair);
    lists.mg_format3_data = indexed_items(unlabelled_pair);
    lists.mg_dp_data = indexed_items(dp_labels);
    lists.mg_lang_data = indexed_items(language_labels());
    // The layout and keypad tables are built as the screens' member
    // defaults, and the catalogue ma_mg_message is bound as a member, before
    // this body runs.

    const std::string os = m_runtime.os_description();
    device.mg_device = detect_device_kind(os);
    if (device.mg_device == device_iphone) {
        iphone_model model = detect_iphone_model(os);
        device.mgDevice = std::move(model.mgDevice);
        device.mg_number = model.mg_number;
    }

    display.mg_language = detect_language(m_runtime.language_code());
    solving.mg_format = 0;
    load_dat();
}

void document_class::sleep(int milliseconds)
{
    const double start = m_runtime.now_ms();
    while (std::abs(m_runtime.now_ms() - start) < milliseconds) {
    }
}

}  // namespace quilvane
