#pragma once
#include <functional>

namespace engine {
class Transform;
}

namespace App::Chests {

// The tap bounce of a chest or a slot placeholder: down by DEPTH in world Y while the Y scale
// shrinks by DEPTH, then back up while it grows back, each half STEP seconds, eased linearly;
// `done` runs when the second half has ended.
struct ChestBounce {
    static constexpr float DEPTH = 0.045f;
    static constexpr float STEP = 0.1f;

    static void Play(engine::Transform& transform, std::function<void()> done);
};

} // namespace App::Chests
