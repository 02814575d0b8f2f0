/*
 * Steps through a list of scene objects and gives their current world positions, keeping its place
 * between calls.
 */
#include "progression/chests/MovementPath.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace App::Chests {

std::optional<engine::Vector3> MovementPath::GetNextPathPoint() {
    const int count = static_cast<int>(PathElements.size());
    if (count == 0) return std::nullopt;
    // The first call returns the starting point without advancing. With three points, linear then
    // gives 0, 1, 2, 1, 0, while loop gives 0, 1, 2, 0. A single point is repeated.
    if (_started && count > 1) {
        if (PathType == PathTypes::linear) {
            if (moveingTo <= 0) movementDirection = 1;
            else if (moveingTo >= count - 1) movementDirection = -1;
            moveingTo += movementDirection;
        } else {
            // A movementDirection of -1 walks the loop backwards, wrapping from the first point to
            // the last.
            moveingTo += movementDirection;
            if (moveingTo > count - 1) moveingTo = 0;
            else if (moveingTo < 0) moveingTo = count - 1;
        }
    }
    _started = true;
    if (moveingTo < 0 || moveingTo >= count || !PathElements[moveingTo]) return std::nullopt;
    return PathElements[moveingTo]->GetTransform().Position();
}

std::optional<engine::Vector3> MovementPath::LastPoint() const {
    if (PathElements.empty() || !PathElements.back()) return std::nullopt;
    return PathElements.back()->GetTransform().Position();
}

} // namespace App::Chests
