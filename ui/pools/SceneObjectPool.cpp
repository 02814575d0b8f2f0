/*
 * Makes a new copy when Obtain finds no free one, through the container if one was given and
 * otherwise straight from the templates.
 */
#include "ui/pools/SceneObjectPool.h"

#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"

namespace Library::Pools {

engine::GameObject* SceneObjectPool::NewObject() {
    if (_container) return _container->Instantiate(_template, _parent.Get());
    return engine::Templates::Get().Instantiate(_template, _parent.Get());
}

} // namespace Library::Pools
