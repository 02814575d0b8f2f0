/*
 * Keeps one list of tweens and, on each Update, moves the top-level ones on by real or game time.
 * Tweens enter through Add and leave only at the end of an Update, so a killed one, or one taken
 * into a sequence, stays listed until then and the other methods skip it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/Sequence.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : _engine(engine), _random(engine.GetSettings().randomSeed) {}

TweenManager::~TweenManager() {
    for (auto& tween : _tweens) {
        // The flag is set directly instead of through Kill, so OnKill does not run; Release then
        // frees the callbacks.
        tween->_killed = true;
        tween->Release();
    }
}

TweenManager& TweenManager::Get() { return Engine::Current().Module<TweenManager>(); }

void TweenManager::Add(TweenPtr tween) {
    if (!tween) throw std::invalid_argument("The tween manager cannot take an empty tween");
    _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    const Time& time = _engine.GetTime();
    const double real = time.UnscaledDeltaTime();
    const double game = time.DeltaTime();
    // Tweens added by callbacks during the pass wait for the next frame.
    const size_t count = _tweens.size();
    // A callback may call Add and make the vector reallocate, so the loop goes by index and holds
    // a pointer to the tween itself, not an iterator.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // The parent sequence moves its parts; advancing one here too would play it twice.
        if (tween->_parent) continue;
        tween->Advance(tween->_useGameTime ? game : real);
    }
    std::erase_if(_tweens, [](const TweenPtr& t) { return t->_killed || t->_parent; });
}

int TweenManager::Kill(const void* object, bool complete) {
    if (!object) return 0;
    // Held here, so that the callbacks of a kill may add or kill tweens.
    std::vector<TweenPtr> matches;
    // Parts are passed over because only their sequence may be killed; it is matched through its
    // own Concerns.
    for (const auto& tween : _tweens)
        if (!tween->_parent && tween->IsActive() && tween->Concerns(object)) matches.push_back(tween);
    for (const auto& tween : matches) tween->Kill(complete);
    // Counts the matches found before the first kill, even if a callback of one kills another.
    return static_cast<int>(matches.size());
}

int TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> matches;
    for (const auto& tween : _tweens)
        if (!tween->_parent && tween->IsActive()) matches.push_back(tween);
    for (const auto& tween : matches) tween->Kill(complete);
    return static_cast<int>(matches.size());
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->_parent && t->IsActive(); }));
}

TweenPtr DelayedCall(float seconds, std::function<void()> action) {
    if (!action) throw std::invalid_argument("A delayed call needs an action");
    auto call = MakeSequence();
    call->AppendInterval(seconds).AppendCallback(std::move(action));
    return call;
}

int KillTweens(const void* object, bool complete) { return TweenManager::Get().Kill(object, complete); }

} // namespace engine
