#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {

// The offsets of the moves that come back to where they started (punches, shakes, jumps), as
// functions of progress 0..1; each is zero at 0 and at 1.

// A punch: `vibrato` half swings, out, back past the rest by `elasticity`, out again ..., each
// smaller than the one before by the same step. Scale of the strength, -1..1.
float PunchWave(float progress, int vibrato, float elasticity);

// Height of `jumps` hops of height 1.
float JumpWave(float progress, int jumps);

// A shake: `vibrato` offsets drawn once, visited in turn and joined by straight lines.
class ShakePath {
public:
    ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut, RandomGenerator& random);
    Vector3 At(float progress) const;

private:
    std::vector<Vector3> _points; // with the rest at both ends
};

} // namespace engine
