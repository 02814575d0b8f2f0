#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A scene object: name, tag, layer, active flag, a transform, a parent and children, components.
// Objects are owned by their scene; Destroy takes effect at the end of the frame.
class GameObject : public Object {
public:
    // Makes an object in the active scene (or under `parent`, in the parent's scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static void Destroy(Object* object);

    // Look-ups over the loaded scenes, in creation order; inactive objects are skipped.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself, not destroyed, and so are all its parents (kept up to date, so asking is cheap).
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return _children; }
    // The place among the parent's children (the scene's roots for a root object), which is the
    // drawing order: later siblings are drawn, and hit, above earlier ones. SetSiblingIndex clamps
    // the index to the siblings; ordering a root object throws std::logic_error.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& path) const; // "a/b/c" below this object
    std::string Path() const;                             // "root/child/this"

    Scene* GetScene() const { return _scene; }
    bool PendingDestroy() const { return _pendingDestroy; }

    // Grows whenever any object changes parent, scene or layer, or gains or loses a component: a copy
    // taken earlier tells whether what was found by walking the hierarchy may have changed since.
    static uint64_t HierarchyChange() { return s_hierarchyChanges.load(std::memory_order_relaxed); }

    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    friend class Component;

    static void NoteHierarchyChange() { s_hierarchyChanges.fetch_add(1, std::memory_order_relaxed); }

    void AttachComponent(std::shared_ptr<Component> component);
    // Recomputes the cached ActiveInHierarchy of this object and, where it changed, of its children.
    void RefreshActiveInHierarchy();
    void PropagateActivation(bool becameActive);
    void FinishDestroy(); // runs the destruction calls of this object and its children
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform _transform;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _pendingDestroy = false;
    bool _holdsDestroyed = false; // noted for the end of the frame, which lets go of its destroyed components
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Scene* _scene;

    static inline std::atomic<uint64_t> s_hierarchyChanges{0};
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto* child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

} // namespace engine

#include "engine/SceneManager.h"

namespace engine {

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) root->CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
