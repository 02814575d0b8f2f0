/*
 * Builds and edits the tree of scene objects and keeps cached active flags and component calls in
 * step with it. The scene owns the objects, while parent and child links are raw pointers.
 * SetActive and SetParent refresh the flags of the subtree first and then let PropagateActivation
 * make the calls, so a callback already sees the new state. Destroy only queues an object;
 * FinishDestroy later works from it down through its children.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : _transform(*this), _scene(scene) { SetName(std::move(name)); }

GameObject::~GameObject() {
    for (auto& c : _components) {
        // Components are shared and may outlive this object; with a null owner, their GetComponent
        // returns null instead of following a dangling pointer.
        c->_gameObject = nullptr;
        c->_activeAndEnabled = false; // destroyed with the object, so out of the frame passes already
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->_scene : &SceneManager::Get().ActiveScene();
    auto object = std::make_shared<GameObject>(std::move(name), scene);
    GameObject* raw = object.get();
    scene->Add(std::move(object));
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(raw);
        // Copying the flag is enough here: the new object has no components or children to refresh
        // or notify.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
    }
    return raw;
}

void GameObject::Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    Engine::Current().QueueDestroy(object);
}

namespace {
template <class Pred>
void Walk(GameObject* object, std::vector<GameObject*>& out, Pred&& pred, bool firstOnly) {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!object->ActiveInHierarchy()) return;
    if (pred(object)) {
        out.push_back(object);
        if (firstOnly) return;
    }
    for (auto* child : object->Children()) {
        Walk(child, out, pred, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class Pred>
std::vector<GameObject*> FindAll(Pred&& pred, bool firstOnly) {
    std::vector<GameObject*> out;
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) {
            Walk(root, out, pred, firstOnly);
            if (firstOnly && !out.empty()) return out;
        }
    return out;
}
} // namespace

GameObject* GameObject::Find(const std::string& name) {
    // A name with '/' is a path from a root object.
    if (name.find('/') != std::string::npos) {
        // "A/B/C" looks for "B/C" below each active root named "A", so a root without that path
        // does not end the search.
        auto slash = name.find('/');
        auto rootName = name.substr(0, slash);
        for (auto* scene : SceneManager::Get().LoadedScenes())
            for (auto* root : scene->Roots())
                if (root->Name() == rootName && root->ActiveInHierarchy())
                    if (auto* found = root->FindChild(name.substr(slash + 1)); found && found->ActiveInHierarchy())
                        return found;
        return nullptr;
    }
    auto found = FindAll([&](GameObject* o) { return o->Name() == name; }, true);
    return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto found = FindAll([&](GameObject* o) { return o->Tag() == tag; }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return FindAll([&](GameObject* o) { return o->Tag() == tag; }, false);
}

void GameObject::SetLayer(int layer) {
    // Setting the same layer again must not raise the change counter, or results kept from earlier
    // walks would be thrown away for nothing.
    if (_layer == layer) return;
    _layer = layer;
    NoteHierarchyChange();
}

void GameObject::RefreshActiveInHierarchy() {
    bool active = _activeSelf && !IsDestroyed() && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return; // the children depend on this object only through its flag
    // Store the flag before recursing, because each child computes its own from the parent's
    // cached value.
    _activeInHierarchy = active;
    for (auto& component : _components) component->RefreshActiveAndEnabled();
    for (auto* child : _children) child->RefreshActiveInHierarchy();
}

void GameObject::PropagateActivation(bool becameActive) {
    for (size_t i = 0; i < _components.size(); ++i) {
        auto component = _components[i]; // the call may add components
        if (becameActive) component->Activate();
        else component->Deactivate();
    }
    // Children switched off themselves were inactive before and stay so, hence their branches get
    // no call. Indexing, unlike iterators, survives a callback that adds children.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf) _children[i]->PropagateActivation(becameActive);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    // Under an inactive parent only the object's own flag changes; the calls wait until the parent
    // becomes active.
    bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    if (parentActive) PropagateActivation(active);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    for (auto* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("SetParent: '" + Name() + "' cannot become its own descendant");
    bool wasActive = ActiveInHierarchy();
    // Read the world pose before relinking, since afterwards it would be worked out against the
    // new parent.
    Vector3 world = _transform.Position();
    float rotation = _transform.Rotation();
    if (_parent) std::erase(_parent->_children, this);
    if (parent && parent->_scene != _scene) {
        // This pointer keeps the object alive between the two scenes. Its descendants are owned by
        // the scene as well, so the loop below moves each of them.
        auto self = _scene->Take(this);
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            auto* o = stack.back();
            stack.pop_back();
            // Take must go through the old scene, so the object's scene pointer changes only
            // afterwards.
            if (o != this) parent->_scene->Add(o->_scene->Take(o));
            o->_scene = parent->_scene;
            for (auto* c : o->_children) stack.push_back(c);
        }
        parent->_scene->Add(std::move(self));
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    RefreshActiveInHierarchy();
    _transform.Touch();
    NoteHierarchyChange();
    if (worldPositionStays) {
        _transform.SetPosition(world);
        _transform.SetRotation(rotation);
    }
    bool nowActive = ActiveInHierarchy();
    // Moving between two active parents leaves the state unchanged and makes no activation calls.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

int GameObject::SiblingIndex() const {
    const std::vector<GameObject*> siblings = _parent ? _parent->_children : _scene->Roots();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) throw std::logic_error("SetSiblingIndex: '" + Name() + "' is a root object; give it a parent first");
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The size no longer counts this object: moving A to 5 among A, B, C clamps to 2 and puts it
    // last. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

GameObject* GameObject::FindChild(const std::string& path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto* child : _children) {
        if (child->Name() != head || child->IsDestroyed()) continue;
        if (slash == std::string::npos) return child;
        // With several children of the same name, a failed search below one goes on to the next.
        // Inactive children are found too.
        if (auto* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return _parent ? _parent->Path() + "/" + Name() : Name(); }

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw std::logic_error("AddComponent on destroyed object '" + Name() + "'");
    component->_gameObject = this;
    component->RefreshActiveAndEnabled();
    Component* raw = component.get();
    _components.push_back(std::move(component));
    Engine::Current().Register(raw);
    NoteHierarchyChange();
    // Activation comes last, so its callback can already find the component through the object. On
    // an inactive object it waits for PropagateActivation.
    if (ActiveInHierarchy()) raw->Activate();
}

void GameObject::FinishDestroy() {
    // An object reached both by itself and through its parent is finished just once.
    if (IsDestroyed()) return;
    if (ActiveInHierarchy()) PropagateActivation(false);
    for (size_t i = 0; i < _components.size(); ++i) {
        auto component = _components[i];
        component->Finish();
    }
    MarkDestroyed();
    Engine::Current().NoteDestroyed(*this);
    // This clears the flags of the whole subtree, so the children finished below skip the
    // deactivation calls they already received through their parent.
    RefreshActiveInHierarchy();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->FinishDestroy();
}

} // namespace engine
