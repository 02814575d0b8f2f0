/*
 * Holds one delayed call at a time: Start kills an earlier one first, and Cancel without one does
 * nothing.
 */
#include "foundation/cloud/SynchronizeTimeout.h"

#include "engine/tween/TweenManager.h"

namespace App {

void SynchronizeTimeout::Start(std::function<void()> onTimeout) {
    Cancel();
    _timer = engine::DelayedCall(TIMEOUT_SECONDS, std::move(onTimeout));
}

void SynchronizeTimeout::Cancel() {
    if (_timer) _timer->Kill();
    _timer = nullptr;
}

} // namespace App
