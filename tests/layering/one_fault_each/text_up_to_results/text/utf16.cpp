// The lowest core reaching up into the results.
#include "results/history.h"
