/*
 * Starts one LoadScene routine for each accepted request and reports through one of two callbacks.
 * A build index is turned into a scene name first, so loads by name, by index and of the current
 * scene share that routine and differ only in the wait after loading.
 */
#include "foundation/scenes/SceneLoader.h"

#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "foundation/runtime/IRoutineRunner.h"

namespace CodeBase::Infrastructure {

SceneLoader::SceneLoader(IRoutineRunner& routineRunner, engine::SceneManager& scenes)
    : _routineRunner(routineRunner), _scenes(scenes) {}

void SceneLoader::Load(const std::string& name, Callback onLoaded, Callback onFailed) {
    _routineRunner.StartRoutine(LoadScene(_scenes, name, WAIT_AFTER_LOAD, std::move(onLoaded), std::move(onFailed)));
}

void SceneLoader::Load(int buildIndex, Callback onLoaded, Callback onFailed) {
    std::string name = _scenes.NameOfBuildIndex(buildIndex);
    // An empty name means the index is unknown; no routine is started.
    if (name.empty()) {
        engine::Log::Error("Scene with build index " + std::to_string(buildIndex) +
                           " could not be loaded: no scene has that index");
        if (onFailed) onFailed();
        return;
    }
    _routineRunner.StartRoutine(LoadScene(_scenes, std::move(name), 0, std::move(onLoaded), std::move(onFailed)));
}

void SceneLoader::ReloadCurrentScene(Callback onLoaded, Callback onFailed) {
    Load(_scenes.ActiveScene().BuildIndex(), std::move(onLoaded), std::move(onFailed));
}

// The name and the callbacks are taken by value because the routine outlasts the call to Load. It
// is static and uses no member of the loader, but `scenes` is a reference and must outlive it.
engine::Routine SceneLoader::LoadScene(engine::SceneManager& scenes, std::string name, float waitAfterLoad,
                                       Callback onLoaded, Callback onFailed) {
    std::shared_ptr<engine::AsyncOperation> operation;
    try {
        operation = scenes.LoadSceneAsync(name);
    } catch (const std::invalid_argument& error) {
        engine::Log::Error("Scene '" + name + "' could not be loaded: " + error.what());
    }
    // Covers both a caught error and a null operation.
    if (!operation) {
        if (onFailed) onFailed();
        co_return;
    }
    while (!operation->IsDone()) co_await engine::NextFrame();
    // A wait of 0, as for loads by index, skips this pause.
    if (waitAfterLoad > 0) co_await engine::WaitForSeconds(waitAfterLoad);
    if (onLoaded) onLoaded();
}

} // namespace CodeBase::Infrastructure
