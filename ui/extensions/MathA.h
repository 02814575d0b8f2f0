#pragma once
#include "core/utils/MathA.h"

namespace App::Extensions {

// The game's numeric helpers: the library's, without its random 64-bit number, plus a linear
// remap and a clamped interpolation.
class MathA : public Library::Utils::MathA {
public:
    // Even odds (hides the library's 64-bit random, which the game's copy does not offer).
    static bool Random();

    // (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin, not clamped.
    static float Map(float x, float inMin, float inMax, float outMin, float outMax);
    // a + (b - a) * t with t clamped to [0, 1].
    static double Lerp(double a, double b, float t);
};

} // namespace App::Extensions
