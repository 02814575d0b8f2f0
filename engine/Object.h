#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns (objects and components). A destroyed object stays
// in memory while someone holds it, but reports itself as gone: callers ask IsAlive().
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    int InstanceId() const { return _instanceId; }
    bool IsDestroyed() const { return _destroyed; }

protected:
    Object();
    void MarkDestroyed() { _destroyed = true; }

private:
    std::string _name;
    int _instanceId;
    bool _destroyed = false;
};

// A weak handle to an engine object: empty once the object is destroyed or freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _raw(object) {
        if (object) _weak = object->weak_from_this();
    }
    T* Get() const { return (_raw && !_weak.expired() && !_raw->IsDestroyed()) ? _raw : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    void Reset() {
        _raw = nullptr;
        _weak.reset();
    }

private:
    T* _raw = nullptr;
    std::weak_ptr<const Object> _weak;
};

template <class T>
bool IsAlive(const T* object) {
    return object && !object->IsDestroyed();
}

} // namespace engine
