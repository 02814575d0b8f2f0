#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Task.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A load of the addressable loader (Addressables.h): the loaded asset or the failure, shared by
// the handle's copies. It holds the asset until Addressables::Release; a default handle, or one
// released, is not valid. Loads of the content folder are done when the handle is returned.
template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;

    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return _state && _state->task.IsCompleted(); }
    AsyncOperationStatus Status() const {
        if (!IsDone()) return AsyncOperationStatus::None;
        return _state->task.IsFaulted() ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
    }
    const std::string& Key() const { return State().key; }
    // The asset; throws the failure (std::logic_error while loading).
    const T& Result() const { return State().task.Result(); }
    std::exception_ptr OperationException() const { return State().task.Error(); }
    // Awaitable: the asset, or the failure thrown.
    const Task<T>& GetTask() const { return State().task; }
    // Runs with this handle when the load is done; at once when it is.
    void OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const {
        State().task.OnCompleted(
            [handle = *this, callback = std::move(callback)](std::exception_ptr) { callback(handle); });
    }

private:
    friend class Addressables;
    struct Shared {
        std::string key;
        Task<T> task;
        bool released = false;
    };
    explicit AsyncOperationHandle(std::shared_ptr<Shared> state) : _state(std::move(state)) {}
    const Shared& State() const {
        if (!_state) throw std::logic_error("The operation handle holds no load");
        return *_state;
    }

    std::shared_ptr<Shared> _state;
};

} // namespace engine
