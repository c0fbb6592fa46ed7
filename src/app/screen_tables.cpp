// Construction step of the screens' own tables. It runs after the coefficient
// table and the option lists and before the device and language detection;
// the calculator and settings screens add the building of their layout and
// keypad tables here.

#include "app/document_class.h"

namespace quilvane {

void document_class::build_screen_tables()
{
}

}  // namespace quilvane
