#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// Progress of an asynchronous scene load; done on a frame after the one that asked for it.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    // Runs when the load is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    bool _done = false;
    std::vector<std::function<void()>> _callbacks;
};

// Scenes are made by registered builders under their names and build indices.
// Loading replaces every loaded scene except the one of objects that survive scene changes.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";

    static SceneManager& Get();

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, int buildIndex, Builder builder);
    bool IsRegistered(const std::string& name) const;
    std::string NameOfBuildIndex(int buildIndex) const; // empty when none

    // Replaces the loaded scenes now. An unknown name throws std::invalid_argument.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Replaces them at the end of the next frame; the operation is done then.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene();
    std::array<Scene*, 2> LoadedScenes() const; // active scene first, then the persistent one
    void DontDestroyOnLoad(GameObject* object);

    // Called after a scene is built (objects awake) and before a scene's objects are destroyed.
    void AddLoadedListener(std::function<void(Scene&)> listener);
    void AddUnloadingListener(std::function<void(Scene&)> listener);

private:
    friend class Engine;
    static void Notify(const std::vector<std::function<void(Scene&)>>& listeners, Scene& scene);
    void ProcessPendingLoads(); // once per frame, by the engine
    void RemoveDestroyed();
    void DestroyAllScenes();

    struct Entry {
        int buildIndex;
        Builder builder;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        bool ready = false; // becomes ready one frame after the request
    };

    std::map<std::string, Entry> _registry;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<PendingLoad> _pending;
    std::vector<std::function<void(Scene&)>> _loadedListeners;
    std::vector<std::function<void(Scene&)>> _unloadingListeners;
};

} // namespace engine
