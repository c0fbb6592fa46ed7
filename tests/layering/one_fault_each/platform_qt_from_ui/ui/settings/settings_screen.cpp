// The platform's private Qt headers from a screen.
#include "platform/qt/object_impl.h"
