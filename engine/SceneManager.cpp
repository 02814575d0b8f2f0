/*
 * Switches scenes by name through registered builders, at once or by way of a queue that the
 * engine works off each frame. Each load goes through LoadScene, which tells the unloading
 * listeners, destroys the active scene's objects, builds the new scene and tells the loaded
 * listeners. The persistent scene stays untouched, and DontDestroyOnLoad moves objects into it.
 */
#include "engine/SceneManager.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done) callback();
    else _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    // Set before the callbacks run, so one added by a callback is called at once and not left in
    // the list.
    _done = true;
    auto callbacks = std::move(_callbacks);
    for (auto& c : callbacks) c();
}

SceneManager& SceneManager::Get() { return Engine::Current().Scenes(); }

// A nameless start is avoided: an empty scene is active before the first load, so ActiveScene can
// be dereferenced from the beginning.
SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("Untitled", -1)), _persistent(std::make_unique<Scene>(PERSISTENT_SCENE, -1)) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder and index.
void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    _registry[name] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::IsRegistered(const std::string& name) const { return _registry.count(name) > 0; }

std::string SceneManager::NameOfBuildIndex(int buildIndex) const {
    // Goes in name order, so if two scenes share an index the alphabetically first name wins.
    for (const auto& [name, entry] : _registry)
        if (entry.buildIndex == buildIndex) return name;
    return {};
}

void SceneManager::Notify(const std::vector<std::function<void(Scene&)>>& listeners, Scene& scene) {
    // By index and by copy: a listener may add listeners.
    for (size_t i = 0; i < listeners.size(); ++i) {
        auto listener = listeners[i];
        listener(scene);
    }
}

void SceneManager::LoadScene(const std::string& name) {
    auto it = _registry.find(name);
    if (it == _registry.end()) throw std::invalid_argument("Scene '" + name + "' is not registered");
    Notify(_unloadingListeners, *_active);
    _active->DestroyAll();
    // The new scene is already the active one while its builder runs.
    _active = std::make_unique<Scene>(name, it->second.buildIndex);
    it->second.builder(*_active);
    Notify(_loadedListeners, *_active);
}

void SceneManager::LoadScene(int buildIndex) {
    auto name = NameOfBuildIndex(buildIndex);
    if (name.empty()) throw std::invalid_argument("No scene has build index " + std::to_string(buildIndex));
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({name, operation, false});
    return operation;
}

void SceneManager::ProcessPendingLoads() {
    // A load asked for in this frame waits for the next one.
    std::vector<PendingLoad> ready;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->ready) {
            // Ready loads leave the queue before any of them runs, since a builder or listener may
            // request another load and change the queue. A request made in frame 10 before this
            // call is marked in 10 and loaded in 11.
            ready.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            it->ready = true;
            ++it;
        }
    }
    for (auto& load : ready) {
        LoadScene(load.name);
        load.operation->Complete();
    }
}

Scene& SceneManager::ActiveScene() { return *_active; }

std::array<Scene*, 2> SceneManager::LoadedScenes() const { return {_active.get(), _persistent.get()}; }

// Climbs to the root and moves the whole tree, because each descendant has its own entry in the
// scene's list.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    while (object->Parent()) object = object->Parent();
    if (object->GetScene() == _persistent.get() || object->IsDestroyed()) return;
    Scene* from = object->GetScene();
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        _persistent->Add(from->Take(o));
        o->_scene = _persistent.get();
        for (auto* c : o->Children()) stack.push_back(c);
    }
    GameObject::NoteHierarchyChange();
}

void SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
    _loadedListeners.push_back(std::move(listener));
}

void SceneManager::AddUnloadingListener(std::function<void(Scene&)> listener) {
    _unloadingListeners.push_back(std::move(listener));
}

void SceneManager::RemoveDestroyed() {
    _active->RemoveDestroyed();
    _persistent->RemoveDestroyed();
}

void SceneManager::DestroyAllScenes() {
    _active->DestroyAll();
    _persistent->DestroyAll();
}

} // namespace engine
