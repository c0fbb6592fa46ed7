/*
 * Compares boxes by their edges: strict tests keep touching boxes apart, inclusive ones let a box
 * contain its equal.
 */
#include "ui/layout/screen_box.h"

namespace quilvane {

bool overlaps(const rect& a, const rect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const rect& outer, const rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

}  // namespace quilvane
