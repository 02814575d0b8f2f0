/*
 * Holds the shared ownership of a scene's objects and gives it up in three ways: Take hands one
 * object to the caller, while RemoveDestroyed and DestroyAll pass objects to the engine's Bury. An
 * object's back pointer is cleared when its scene lets go of it for good.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() {
    // Objects still held elsewhere must not point at a freed scene.
    for (auto& o : _objects) o->_scene = nullptr;
    GameObject::NoteHierarchyChange();
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : _objects)
        if (!o->Parent() && !o->IsDestroyed()) roots.push_back(o.get());
    return roots;
}

void Scene::Add(std::shared_ptr<GameObject> object) { _objects.push_back(std::move(object)); }

std::shared_ptr<GameObject> Scene::Take(GameObject* object) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == object; });
    if (it == _objects.end()) return nullptr;
    auto taken = std::move(*it);
    _objects.erase(it);
    return taken;
}

void Scene::DestroyAll() {
    // Roots returns a separate vector, so this loop does not iterate over the scene's own list.
    for (auto* root : Roots()) root->FinishDestroy();
    auto& engine = Engine::Current();
    for (auto& o : _objects) {
        o->_scene = nullptr;
        engine.Bury(std::move(o));
    }
    // Only emptied pointers are left after the moves above.
    _objects.clear();
    GameObject::NoteHierarchyChange();
}

void Scene::RemoveDestroyed() {
    auto& engine = Engine::Current();
    std::erase_if(_objects, [&](std::shared_ptr<GameObject>& o) {
        if (!o->IsDestroyed()) return false;
        engine.Bury(std::move(o));
        return true;
    });
}

} // namespace engine
