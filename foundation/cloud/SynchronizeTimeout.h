#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace App {

// Gives up on a synchronisation of the cloud store that never answers: after TIMEOUT_SECONDS of
// real time, `onTimeout` runs once, unless Cancel came first.
class SynchronizeTimeout {
public:
    static constexpr float TIMEOUT_SECONDS = 30;

    void Start(std::function<void()> onTimeout);
    void Cancel();

private:
    engine::TweenPtr _timer;
};

} // namespace App
