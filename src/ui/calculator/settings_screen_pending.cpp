// The settings screen's build and tear-down, which layout requests call while
// that screen is current. The settings screen itself comes with its own
// folder (ui/settings/); until it does, it has no elements to build or take
// down, and this file goes when those definitions arrive.

#include "app/document_class.h"

namespace quilvane {

void document_class::init_app2()
{
}

void document_class::clear_screen2()
{
}

}  // namespace quilvane
