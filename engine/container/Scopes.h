#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/container/DiContainer.h"

namespace engine {

// The engine's dependency scopes: the project scope, alive as long as the engine, and a scope for
// the active scene, a child of the project scope, made on first request and ended with the scene.
//
// Scenes meet their scope through SceneManager's listeners, so the game's scene code only binds:
// - a scene's builder may bind the scene's instances into OfScene(scene);
// - once the scene is loaded (built, its objects awake), its scope injects the scene's injectable
//   components in creation order, before their Start;
// - when the scene unloads, its scope is ended after the scene's objects are destroyed: the
//   instances it made are destroyed with it.
// Objects in the persistent scene belong to the project scope.
// Make the scopes (touch Project()) at start-up, before the first scene load: the listeners are
// added then, and SceneManager takes none while it calls them.
class Scopes : public IEngineModule {
public:
    static constexpr int ORDER = 0;

    explicit Scopes(Engine& engine);

    static DiContainer& Project();
    static DiContainer& OfScene(Scene& scene);
    static DiContainer& OfActiveScene();

private:
    static Scopes& Get();
    void OnUnloading(Scene& scene);
    void OnLoaded(Scene& scene);

    Engine& _engine;
    std::unique_ptr<DiContainer> _project; // declared first: ends after the scene scopes
    Scene* _scene = nullptr;
    std::unique_ptr<DiContainer> _sceneScope;
    std::unique_ptr<DiContainer> _ending; // of the scene being replaced
};

} // namespace engine
