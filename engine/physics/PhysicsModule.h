#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/physics/CollisionLayers.h"

namespace engine {

class PhysicsWorld;
class Scene;

// The engine's 2D physics: one world per loaded scene, stepped in every fixed step after the
// components' FixedUpdate, and the project's layers. A scene's world ends when the scene unloads;
// the scene of the objects that survive scene changes has its own world, so its objects meet only
// each other (the queries search every loaded scene). An object moved into another scene takes its
// body along at the next sync. Layers, collisions and gravity come from SETTINGS_FILE in the content
// folder, when it exists.
class PhysicsModule : public IEngineModule {
public:
    static constexpr int ORDER = 0;
    static constexpr const char* SETTINGS_FILE = "engine/physics2d.json";
    static constexpr Vector2 DEFAULT_GRAVITY{0, -9.81f};

    // The module of the running engine.
    static PhysicsModule& Get();

    explicit PhysicsModule(Engine& engine);
    ~PhysicsModule() override;

    void FixedStep() override;

    const CollisionLayers& Layers() const { return _layers; }
    CollisionLayers& Layers() { return _layers; }
    void SetIgnoreLayerCollision(int a, int b, bool ignore);

    Vector2 Gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);

    // The world of a loaded scene, made on first use; null for no scene.
    PhysicsWorld* WorldOf(Scene* scene);
    // The worlds of the loaded scenes, active scene first (at most one per loaded scene); no list is made,
    // so queries and steps allocate nothing.
    struct LoadedWorldList {
        std::array<PhysicsWorld*, 2> worlds{};
        size_t count = 0;
        PhysicsWorld** begin() { return worlds.data(); }
        PhysicsWorld** end() { return worlds.data() + count; }
    };
    LoadedWorldList LoadedWorlds();

private:
    void DropWorld(const Scene* scene);
    void DropWorldsOfUnloadedScenes();

    Engine& _engine;
    CollisionLayers _layers;
    Vector2 _gravity = DEFAULT_GRAVITY;
    std::vector<std::pair<Scene*, std::unique_ptr<PhysicsWorld>>> _worlds;
    std::vector<std::unique_ptr<PhysicsWorld>> _retired; // dropped while stepping
    bool _stepping = false;
};

} // namespace engine
