#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"

namespace App::Chests {

VORREL_ENUM(PathTypes, int32_t, linear = 0, loop = 1)

// An editor-placed path of points. GetNextPathPoint walks it without end: `linear` goes back and
// forth between the ends, `loop` starts over after the last point.
class MovementPath : public engine::Component {
public:
    PathTypes PathType = PathTypes::linear;
    int movementDirection = 1;
    int moveingTo = 0;
    std::vector<engine::Ref<engine::GameObject>> PathElements;

    // The next point's world position: the current one first; nothing for a path without points
    // (or whose current point is gone).
    std::optional<engine::Vector3> GetNextPathPoint();
    // The last point's world position, or nothing.
    std::optional<engine::Vector3> LastPoint() const;

private:
    bool _started = false;
};

} // namespace App::Chests
