#pragma once
#include <string>

#include "engine/GameObject.h"
#include "ui/pools/Pool.h"

namespace engine {
class DiContainer;
}

namespace Library::Pools {

// A pool of copies of a template (engine::Templates, by name), made under a parent. With a
// dependency container the copies are made, and injected, through it. Clear forgets the free
// copies without destroying them: they die with their parent.
class SceneObjectPool : public Pool<engine::GameObject*> {
public:
    SceneObjectPool(std::string templateName, engine::GameObject* parent, engine::DiContainer* container = nullptr)
        : SceneObjectPool(std::move(templateName), DEFAULT_CAPACITY, UNLIMITED, parent, container) {}
    SceneObjectPool(std::string templateName, int initialCapacity, engine::GameObject* parent,
                    engine::DiContainer* container = nullptr)
        : SceneObjectPool(std::move(templateName), initialCapacity, UNLIMITED, parent, container) {}
    SceneObjectPool(std::string templateName, int initialCapacity, int max, engine::GameObject* parent,
                    engine::DiContainer* container = nullptr)
        : Pool(initialCapacity, max), _template(std::move(templateName)), _parent(parent), _container(container) {}

    const std::string& Template() const { return _template; }

protected:
    engine::GameObject* NewObject() override;

private:
    std::string _template;
    engine::Ref<engine::GameObject> _parent;
    engine::DiContainer* _container;
};

} // namespace Library::Pools
