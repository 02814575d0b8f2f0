/*
 * Eases by squaring: 0.5 gives 0.25, while 0 and 1 are unchanged.
 */
#include "ui/view/AccelerateInterpolator.h"

namespace Library::View {

float AccelerateInterpolator::Apply(float a) const { return a * a; }

} // namespace Library::View
