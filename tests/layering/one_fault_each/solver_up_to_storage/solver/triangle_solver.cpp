// The solver reaching up into the data file.
#include "storage/data_file.h"
