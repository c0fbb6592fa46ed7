// A core reaching up past its own headers: math sees only math and text.
#include "math/fraction.h"

#include "solver/triangle_solver.h"
