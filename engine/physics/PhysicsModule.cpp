/*
 * Keeps a list of scene and world pairs, filled on demand by WorldOf and emptied through two scene
 * listeners. The gravity read at construction goes to each new world, and the worlds refer to the
 * one set of layers kept here. A fixed step runs the worlds of the loaded scenes in turn; a world
 * dropped during that loop is parked until the loop ends.
 */
#include "engine/physics/PhysicsModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
PhysicsModule& PhysicsModule::Get() { return Engine::Current().Module<PhysicsModule>(); }

PhysicsModule::PhysicsModule(Engine& engine) : _engine(engine) {
    auto path = std::filesystem::path(engine.GetSettings().contentFolder) / SETTINGS_FILE;
    if (std::filesystem::exists(path)) {
        std::ifstream in(path);
        // A parse or field error is rethrown with the file's path in front and ends construction;
        // without the file the defaults stay.
        try {
            auto settings = nlohmann::json::parse(in);
            Vector2 gravity = DEFAULT_GRAVITY;
            ReadOptionalField(settings, "gravity", gravity);
            _layers.Load(settings);
            _gravity = gravity;
        } catch (const std::exception& e) {
            throw std::runtime_error("Physics settings '" + path.string() + "': " + e.what());
        }
    }
    engine.Scenes().AddUnloadingListener([this](Scene& scene) { DropWorld(&scene); });
    engine.Scenes().AddLoadedListener([this](Scene&) { DropWorldsOfUnloadedScenes(); });
}

PhysicsModule::~PhysicsModule() = default;

PhysicsWorld* PhysicsModule::WorldOf(Scene* scene) {
    if (!scene) return nullptr;
    for (auto& [owner, world] : _worlds)
        if (owner == scene) return world.get();
    _worlds.emplace_back(scene, std::make_unique<PhysicsWorld>(scene, _layers, _gravity));
    return _worlds.back().second.get();
}

PhysicsModule::LoadedWorldList PhysicsModule::LoadedWorlds() {
    LoadedWorldList list;
    for (auto* scene : _engine.Scenes().LoadedScenes())
        for (auto& [owner, world] : _worlds)
            if (owner == scene && list.count < list.worlds.size()) list.worlds[list.count++] = world.get();
    return list;
}

void PhysicsModule::FixedStep() {
    float dt = Time::Get().FixedDeltaTime();
    _stepping = true;
    // The list is built before the loop, so a handler that unloads a scene does not change it, and
    // _retired keeps its pointers valid.
    for (auto* world : LoadedWorlds()) world->Step(dt);
    _stepping = false;
    _retired.clear();
}

void PhysicsModule::DropWorld(const Scene* scene) {
    auto it = std::find_if(_worlds.begin(), _worlds.end(), [&](const auto& w) { return w.first == scene; });
    if (it == _worlds.end()) return;
    // The world leaves the list before it is destroyed, so code run by its destructor no longer
    // finds it there.
    auto world = std::move(it->second);
    _worlds.erase(it);
    // A world whose contact handler unloads the scene is still running its step.
    if (_stepping) _retired.push_back(std::move(world));
}

void PhysicsModule::DropWorldsOfUnloadedScenes() {
    auto loaded = _engine.Scenes().LoadedScenes();
    // Owners are gathered first because DropWorld erases from _worlds, which would break a loop
    // over it.
    std::vector<Scene*> stale;
    for (auto& [owner, world] : _worlds)
        if (std::find(loaded.begin(), loaded.end(), owner) == loaded.end()) stale.push_back(owner);
    for (auto* scene : stale) DropWorld(scene);
}

void PhysicsModule::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    _layers.SetIgnored(a, b, ignore);
    for (auto& [owner, world] : _worlds) world->Refilter(a, b);
}

void PhysicsModule::SetGravity(Vector2 gravity) {
    _gravity = gravity;
    for (auto& [owner, world] : _worlds) world->SetGravity(gravity);
}

} // namespace engine
