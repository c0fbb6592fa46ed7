// The settings screen's build and tear-down, which the layout requests call
// while the settings screen is current. That screen is not built yet: until it
// is, the calculator screen is always the current one (mg_current_screen stays
// 0) and these are never reached. Replace this file with the settings screen.

#include "app/document_class.h"

namespace quilvane {

void document_class::clear_screen2() {}

void document_class::init_app2() {}

}  // namespace quilvane
