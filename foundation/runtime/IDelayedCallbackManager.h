#pragma once
#include "foundation/runtime/Action.h"

namespace CodeBase::Infrastructure {

// Runs actions after a delay in wall-clock time.
class IDelayedCallbackManager {
public:
    virtual ~IDelayedCallbackManager() = default;
    // Runs `action` once, `delay` seconds from now (UTC). A delay that is not a finite number throws
    // std::invalid_argument.
    virtual void Invoke(float delay, Action action) = 0;
    // Whether an equal action is waiting.
    virtual bool Contains(const Action& action) const = 0;
    // Takes back the first waiting entry, in due order, that holds an equal action.
    virtual bool Remove(const Action& action) = 0;
};

} // namespace CodeBase::Infrastructure
