/*
 * Stateless numeric helpers, with Random forwarded to the library class.
 */
#include "ui/extensions/MathA.h"

namespace App::Extensions {

bool MathA::Random() { return Library::Utils::MathA::Random(); }

// Mapping 5 from 0..10 to 0..100 gives 50; inMin and inMax must differ.
float MathA::Map(float x, float inMin, float inMax, float outMin, float outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

double MathA::Lerp(double a, double b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

} // namespace App::Extensions
