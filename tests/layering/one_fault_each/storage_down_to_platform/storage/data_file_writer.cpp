// A core reaching into the platform beside it.
#include "platform/runtime.h"
