// The results reaching up into the data file.
#include "storage/data_file.h"
