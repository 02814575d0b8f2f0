#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace App::Battle {

// Makes a copy of the effect template at `position` with `rotation` (degrees about z), under `parent` when
// given, shows it, plays its particle system when it has one, and destroys it `seconds` later in real time.
// An empty template name makes nothing and gives null.
engine::GameObject* ShowTimedEffect(const std::string& templateName, engine::Vector3 position, float rotation,
                                    engine::GameObject* parent, float seconds);

} // namespace App::Battle
