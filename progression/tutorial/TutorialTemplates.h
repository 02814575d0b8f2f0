#pragma once

namespace engine {
class Templates;
}

namespace App::Tutorial {

// The speech view: a full-screen tap catcher (Hider) with the whole-screen darkening, the
// darkening with a hole and the creature's cloud; it starts transparent.
constexpr const char* HELP_VIEW_TEMPLATE = "TutorialHelpView";
// The pointer object with its two looks, the hand and the arrow, both hidden at first.
constexpr const char* POINTER_TEMPLATE = "TutorialPointer";

// With the scenes' pointer target lists (TutorialPointerTargetHandler).
void RegisterTutorialTemplates(engine::Templates& templates);

} // namespace App::Tutorial
