/*
 * Calls the stored function with its target, unless the action is empty or its guarded object is
 * gone.
 */
#include "foundation/runtime/Action.h"

namespace CodeBase::Infrastructure {

void Action::operator()() const {
    if (!_call || (_guarded && !_guard)) return;
    _call(_target);
}

void Action::CallClosure(void* closure) { (*static_cast<std::function<void()>*>(closure))(); }

} // namespace CodeBase::Infrastructure
