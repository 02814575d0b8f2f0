#pragma once
#include "engine/Component.h"

namespace App::Scenes {

// The title intro of a scene's entrance.
class LogoScreen : public engine::Component {
public:
    // Set when the first battle of the run is entered, and never cleared: from then on the garage
    // skips the intro.
    static inline bool isCurrentSession = false;
};

} // namespace App::Scenes
