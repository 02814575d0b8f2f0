#pragma once
#include "engine/Engine.h"

namespace engine {

// State that the game keeps "for the whole process" but that must not outlive the engine it
// belongs to: one T per engine, made on first use and destroyed with the engine, so a test that
// builds a fresh engine sees fresh state. Main thread only.
//
//     struct RoundCounter { int roundIndex = 1; };
//     PerEngine<RoundCounter>().roundIndex = 1;
template <class T>
T& PerEngine();

namespace detail {
template <class T>
class PerEngineModule final : public IEngineModule {
public:
    static constexpr int ORDER = 10000; // runs nothing
    explicit PerEngineModule(Engine&) {}
    T value{};
};
} // namespace detail

template <class T>
T& PerEngine() {
    return Engine::Current().Module<detail::PerEngineModule<T>>().value;
}

} // namespace engine
