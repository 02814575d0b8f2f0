#pragma once
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"

namespace CodeBase::Infrastructure {

namespace detail {
// "[SINGLETON] " and the type's full name, namespaces joined by dots: "[SINGLETON] Effects.EffectPool".
std::string SingletonObjectName(const std::type_info& type);
} // namespace detail

// Base of scene components of which one is wanted: `class EffectPool : public Singleton<EffectPool>`.
// Instance() returns the one known instance; when there is none (or it was destroyed) it takes the
// first active T in the loaded scenes, or else makes a new object named by SingletonObjectName with
// a T on it. Destroying any T forgets the known instance; a derived OnDestroy calls this one.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (!_instance) {
            _instance = engine::GameObject::FindObjectOfType<T>();
            if (!_instance)
                _instance =
                    engine::GameObject::Create(detail::SingletonObjectName(typeid(T)))->template AddComponent<T>();
        }
        return *_instance;
    }

protected:
    void OnDestroy() override {
        std::lock_guard lock(_lock);
        _instance.Reset();
    }

private:
    inline static engine::Ref<T> _instance;
    inline static std::recursive_mutex _lock; // re-entrant: a new T's Awake may ask for the instance
};

} // namespace CodeBase::Infrastructure
