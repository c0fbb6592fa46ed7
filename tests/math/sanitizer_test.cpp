// The sanitizer build must stop at undefined behaviour that GCC's
// -fsanitize=undefined alone lets through.

#include <gtest/gtest.h>

namespace {

#ifdef QUILVANE_SANITIZE
// Through a volatile, so that the compiler cannot fold the cast away.
int cast_to_int(double x)
{
    volatile double held = x;
    return static_cast<int>(held);
}

TEST(SanitizerBuild, StopsAtAnIntCastOfADoubleOutOfRange)
{
    EXPECT_EQ(cast_to_int(2147483647.0), 2147483647);
    EXPECT_DEATH(cast_to_int(1e10), "outside the range of representable values");
}
#endif

}  // namespace
