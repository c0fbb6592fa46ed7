// A core above the one it belongs under.
#include "solver/triangle_solver.h"
