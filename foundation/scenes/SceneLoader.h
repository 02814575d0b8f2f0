#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace engine {
class SceneManager;
}

namespace CodeBase::Infrastructure {

class IRoutineRunner;

// Loads scenes asynchronously on a routine runner whose object survives the change (the
// bootstrapper), and calls back when the new scene is ready. Each call returns at once.
//
// Failure: a scene the engine does not know (an unknown name or build index) is logged as an error
// naming it, and `onFailed` is called instead of `onLoaded` (at once, inside the call), so that
// the caller can take the player somewhere else rather than leave the curtain up for good.
// Without `onFailed` nothing is called back. A caller that falls back to another scene on failure
// must not fall back from that scene to itself.
class SceneLoader {
public:
    using Callback = std::function<void()>;

    SceneLoader(IRoutineRunner& routineRunner, engine::SceneManager& scenes);

    // `onLoaded` comes 0.3 s of game time after the load is done.
    void Load(const std::string& name, Callback onLoaded, Callback onFailed = {});
    // `onLoaded` comes in the frame after the load is done.
    void Load(int buildIndex, Callback onLoaded, Callback onFailed = {});
    // Loads the active scene again by its build index.
    void ReloadCurrentScene(Callback onLoaded, Callback onFailed = {});

    static constexpr float WAIT_AFTER_LOAD = 0.3f; // seconds, after a load by name

private:
    static engine::Routine LoadScene(engine::SceneManager& scenes, std::string name, float waitAfterLoad,
                                     Callback onLoaded, Callback onFailed);

    IRoutineRunner& _routineRunner;
    engine::SceneManager& _scenes;
};

} // namespace CodeBase::Infrastructure
