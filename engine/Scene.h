#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its objects, kept in creation order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    // Root objects not yet destroyed, in creation order.
    std::vector<GameObject*> Roots() const;
    const std::vector<std::shared_ptr<GameObject>>& Objects() const { return _objects; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    void Add(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Take(GameObject* object); // removes without destroying
    void DestroyAll();                                    // immediate, used on unload
    void RemoveDestroyed();

    std::string _name;
    int _buildIndex;
    std::vector<std::shared_ptr<GameObject>> _objects;
};

} // namespace engine
