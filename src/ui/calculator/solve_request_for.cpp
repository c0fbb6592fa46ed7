/*
 * Gathers what a solve needs from the document's state into one request and leaves the document
 * unchanged; only the field values come from the caller.
 */
#include "ui/calculator/solve_request_for.h"

#include "i18n/catalogue.h"

namespace quilvane {

solve_request request_for(const document_class& doc, const coefficient_row& fields)
{
    // Indexes the per-mode tables below without a range check, so mg_format must be a valid mode.
    const std::size_t mode = static_cast<std::size_t>(doc.solving.mg_format);
    solve_request rq;
    rq.mode = doc.solving.mg_format;
    rq.unit = doc.solving.mg_format2;
    rq.recalculate = doc.solving.m_recalculate;
    rq.old_unit = doc.solving.mg_format2_old;
    rq.decimal_places = doc.precision.mg_DP_max;
    rq.decimal_max = doc.precision.mg_decimal_max;
    rq.fields = fields;
    rq.entries = doc.solving.ma_mg_Coefficients[mode];
    rq.filled = doc.solving.mga_filledin[mode];
    rq.min_filled = doc.solving.mga_min_filledin[mode];
    rq.titles = field_titles(doc.display.mg_language, doc.solving.mg_format);
    rq.incorrect_value = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)][1];
    return rq;
}

}  // namespace quilvane
