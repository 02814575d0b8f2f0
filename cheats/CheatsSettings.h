#pragma once
#include "engine/assets/FieldTable.h"

namespace engine {
class GameObject;
}

namespace Core::Cheats {

// Whether the garage's canvas carries the button that opens the cheat panel
// (data/settings/CheatsSettings.json): on in Debug builds and tests, off in the Release build a
// player runs. Without the button nothing opens the panel.
struct CheatsSettings {
    static constexpr const char* NAME = "CheatsSettings";

    bool cheatsButtonInDebugBuilds = true;
    bool cheatsButtonInReleaseBuilds = false;

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("cheatsButtonInDebugBuilds", &CheatsSettings::cheatsButtonInDebugBuilds),
            engine::Field("cheatsButtonInReleaseBuilds", &CheatsSettings::cheatsButtonInReleaseBuilds));
    }

    // The choice for a build of that kind; the running build is a Release one when built without
    // its assertions (NDEBUG).
    bool ShowsCheatsButton(bool releaseBuild) const {
        return releaseBuild ? cheatsButtonInReleaseBuilds : cheatsButtonInDebugBuilds;
    }
    static constexpr bool IsReleaseBuild() {
#ifdef NDEBUG
        return true;
#else
        return false;
#endif
    }
};

// Adds to the canvas the scene's CheatsController and its button "CheatsButton" (top-left corner),
// which calls InitCheats; the window is made under the canvas.
engine::GameObject& AddCheatsButton(engine::GameObject& canvas);

} // namespace Core::Cheats
