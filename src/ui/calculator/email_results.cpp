// Both e-mail buttons: the history while the panel is up in list mode (also
// over an error message, so the error itself is never sent), otherwise the
// current result, handed to the runtime as a mailto address for the user's
// mail program to complete and send.

#include "ui/calculator/calculator_screen.h"
#include "results/results_mail.h"

namespace quilvane {

void calculator_screen::btn_emailClick()
{
    const std::string text = mail_text(doc.display.mg_ishistory, doc.hist.mg_history, doc.solving.mg_result);
    doc.runtime().open_address(mail_address(mail_body(text, build_mail_footer())), "POST");
}

}  // namespace quilvane
