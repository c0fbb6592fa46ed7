// The screen side of the results panel and of the toolbar: composing and
// loading the document, and enabling the history buttons.

#include "ui/calculator/calculator_screen.h"
#include "results/results_document.h"

namespace quilvane {

void calculator_screen::update_header_font()
{
    const results_header_texts pieces = results_header_for(current_theme().btnovercolor);
    m_header = pieces.m_header;
    m_header1 = pieces.m_header1;
    m_footter1 = pieces.m_footter1;
}

void calculator_screen::show_results(const std::string& text, result_kind kind, const std::vector<platform::web_image>& images)
{
    if (kind != result_kind::history_list)
        doc.solving.mg_selected_index1 = -1;
    // The keypad goes with the view this text opens, applied once below.
    doc.display.mg_keyboard = false;
    // A message and the details open the panel; the details stay in it
    // until it closes or another text is loaded.
    if (kind == result_kind::message || kind == result_kind::details)
        doc.display.mg_ishistory = true;
    doc.display.mg_details = kind == result_kind::details;
    doc.display.mg_message = kind == result_kind::message;
    const std::string tidied = tidy_results_text(text);
    update_header_font();
    if (result_webview)
        result_webview->load_html(compose_results_document({m_header, m_header1, m_footter1}, tidied), images);
    show_hide();
}

calculator_screen::panel_view calculator_screen::results_panel() const
{
    if (!result_webview)
        return {};
    return {result_webview->on_screen(), result_webview->html()};
}

void calculator_screen::update_toolbar()
{
    const toolbar_enabling enabled = toolbar_enabling_of(doc.hist, doc.solving.mg_is_solved);
    if (btn_history)
        btn_history->set_enabled(enabled.btn_history);
    if (btn_back)
        btn_back->set_enabled(enabled.btn_back);
    if (btn_forward)
        btn_forward->set_enabled(enabled.btn_forward);
    if (btn_undo)
        btn_undo->set_enabled(enabled.btn_undo);
}

}  // namespace quilvane
