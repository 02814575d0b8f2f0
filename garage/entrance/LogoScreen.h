#pragma once
#include "engine/Component.h"

namespace App::Scenes {

// The title intro of a scene's entrance.
class LogoScreen : public engine::Component {
public:
    // Set when the first battle of the run is entered, and never cleared: from then on the garage
    // skips the intro. One flag per engine (a fresh engine starts with the intro).
    static bool& isCurrentSession();
};

} // namespace App::Scenes
