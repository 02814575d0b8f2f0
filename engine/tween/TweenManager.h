#pragma once
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"

namespace engine {

// Plays the running tweens once per frame, after the components' Update: each advances by the
// frame's real (unscaled) time, or by its game time when set to it. Tweens made while it plays
// start with the next frame; killed and finished tweens leave at the end of the pass.
class TweenManager final : public IEngineModule {
public:
    static constexpr int ORDER = 200;

    explicit TweenManager(Engine& engine);
    // Frees every tween without calling back: the objects they would call may be gone already.
    ~TweenManager() override;

    // The running engine's manager.
    static TweenManager& Get();

    // Takes a new tween in; the factory functions do this.
    void Add(TweenPtr tween);
    void Update() override;

    // Kills the tweens that work on, belong to or are linked to `object` (a component, a transform,
    // a scene object with its components), sequences with such a part included. Returns how many.
    int Kill(const void* object, bool complete = false);
    int KillAll(bool complete = false);
    // Running tweens and sequences, not counting those inside sequences.
    int ActiveCount() const;

    // Randomness of shakes: seeded from the engine's settings so that runs repeat, and apart from
    // the game's own draws, which shakes therefore do not shift.
    RandomGenerator& ShakeRandom() { return _random; }

private:
    Engine& _engine;
    std::vector<TweenPtr> _tweens;
    RandomGenerator _random;
};

// Calls `action` once after `seconds` of real time (game time after SetUpdate(true)).
TweenPtr DelayedCall(float seconds, std::function<void()> action);

// TweenManager::Get().Kill: the tweens of a component, transform or scene object.
int KillTweens(const void* object, bool complete = false);

} // namespace engine
