/*
 * Hands out one project container and at most one current container for the active scene, created
 * when OfScene is first asked for it. Unloading parks that container in _ending, and the next
 * loaded scene frees it before its own components are injected. The engine must already be
 * current, since Get looks the module up there.
 */
#include "engine/container/Scopes.h"

#include <stdexcept>

namespace engine {

Scopes::Scopes(Engine& engine) : _engine(engine), _project(std::make_unique<DiContainer>()) {
    engine.Scenes().AddUnloadingListener([this](Scene& scene) { OnUnloading(scene); });
    engine.Scenes().AddLoadedListener([this](Scene& scene) { OnLoaded(scene); });
}

Scopes& Scopes::Get() { return Engine::Current().Module<Scopes>(); }

DiContainer& Scopes::Project() { return *Get()._project; }

DiContainer& Scopes::OfActiveScene() { return OfScene(Engine::Current().Scenes().ActiveScene()); }

DiContainer& Scopes::OfScene(Scene& scene) {
    Scopes& self = Get();
    auto loaded = self._engine.Scenes().LoadedScenes(); // the active scene, then the persistent one
    if (&scene == loaded.back()) return *self._project;
    if (&scene != loaded.front()) throw std::logic_error("Scene '" + scene.Name() + "' is not loaded: it has no scope");
    if (self._scene != &scene) {
        self._sceneScope = std::make_unique<DiContainer>(self._project.get());
        self._scene = &scene;
    }
    return *self._sceneScope;
}

void Scopes::OnUnloading(Scene& scene) {
    if (&scene != _scene) return;
    // Kept until the scene's objects are destroyed: their last calls may still use it.
    _ending = std::move(_sceneScope);
    // Cleared so that a new scene reusing the old address cannot match and receive the emptied
    // pointer.
    _scene = nullptr;
}

void Scopes::OnLoaded(Scene& scene) {
    _ending.reset();
    OfScene(scene).InjectScene(scene);
}

} // namespace engine
