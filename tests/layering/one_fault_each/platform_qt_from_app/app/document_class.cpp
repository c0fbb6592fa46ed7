// The platform's private Qt headers from the application.
#include "platform/qt/stage_impl.h"
