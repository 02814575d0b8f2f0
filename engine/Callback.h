#pragma once
#include <exception>

#include "engine/Log.h"

namespace engine {

// Runs one call of the engine into game code: a component's Start or frame step, an input
// handler, a physics contact, an application listener. An error it raises ends that call alone:
// the engine logs it and the frame goes on with the next call, as the game expects on the device.
template <class F>
void RunCallback(F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("Unknown exception");
    }
}

} // namespace engine
