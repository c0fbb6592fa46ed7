// A path that starts in its own folder and leaves it.
#include "solver/../storage/data_file.h"
