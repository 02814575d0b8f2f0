/*
 * Runs the game frame by frame: Step advances the times, runs queued starts, fixed steps, updates
 * and late updates, then handles destruction and scene loads. Destruction goes in stages:
 * QueueDestroy only notes an object, ProcessDestroyQueue finishes it, and Compact gives up the
 * references, so raw pointers in the frame lists stay usable during the passes. Engines nest, each
 * one becoming current when made and restoring the previous one when it goes.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/StopSignal.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

std::string MakeTempFolder() {
    static std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto path = base / ("vorrel-" + std::to_string(device()));
        // The result is false when the folder already exists, and another number is then tried.
        if (std::filesystem::create_directory(path)) return path.string();
    }
}
} // namespace

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(Settings settings)
    : _settings(std::move(settings)),
      _clock(_settings.startUtcTicks ? _settings.startUtcTicks : VirtualUtcClock::SystemNowTicks()),
      _previous(g_current) {
    if (_settings.dataFolder.empty()) _settings.dataFolder = _tempDataFolder = MakeTempFolder();
    std::filesystem::create_directories(_settings.dataFolder);
    if (_settings.contentFolder.empty()) _settings.contentFolder = std::string(VORREL_SOURCE_DIR) + "/data";
    // From here Current() finds this engine, also while the scene manager is being made.
    g_current = this;
    _fixedUpdates.bit = Component::FIXED_UPDATE_PASS;
    _updates.bit = Component::UPDATE_PASS;
    _lateUpdates.bit = Component::LATE_UPDATE_PASS;
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes are destroyed while the modules still exist, and g_current is restored only after
    // both are gone, so code run by the teardown can still call Current().
    _scenes->DestroyAllScenes();
    _fixedUpdates.live.clear();
    _updates.live.clear();
    _lateUpdates.live.clear();
    _holdersOfDestroyed.clear();
    _graveyard.clear();
    _modules.clear();
    _scenes.reset();
    // Takes whatever was buried since the first clearing, while modules and scenes went.
    _graveyard.clear();
    g_current = _previous;
    if (!_tempDataFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_tempDataFolder, ignored);
    }
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

IEngineModule* Engine::FindModule(std::type_index type) const {
    for (const auto& m : _modules)
        if (m.type == type) return m.module.get();
    return nullptr;
}

void Engine::AddModule(std::type_index type, int order, std::unique_ptr<IEngineModule> module) {
    // Goes before the first module of a larger order, so equal orders keep the order of their
    // adding: a new 5 among 0, 5 and 10 lands between 5 and 10.
    auto at = std::find_if(_modules.begin(), _modules.end(), [&](const ModuleEntry& m) { return m.order > order; });
    _modules.insert(at, ModuleEntry{type, order, std::move(module)});
}

void Engine::Register(Component* component) { component->_order = ++_registered; }

// Compares the passes a component belongs in with those that hold it and changes only the lists
// that differ, so it can be called after any change of the flags.
void Engine::PlaceInPasses(Component* component) {
    const bool live = component->_started && component->_activeAndEnabled;
    for (FramePass* pass : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        const bool in = live && !(component->_unusedPasses & pass->bit);
        if (in == static_cast<bool>(component->_inPasses & pass->bit)) continue;
        auto& list = pass->live;
        // The lists are sorted by _order, which Register hands out without repeats. The search
        // therefore finds the component itself when it leaves and its creation place when it
        // joins.
        auto at = std::lower_bound(list.begin(), list.end(), component->_order,
                                   [](const Component* c, uint64_t order) { return c->_order < order; });
        if (in) {
            list.insert(at, component);
            component->_inPasses |= pass->bit;
        } else {
            list.erase(at);
            component->_inPasses &= ~pass->bit;
        }
        // Tells a running ForEachLive that its index may no longer fit the list.
        ++pass->version;
    }
}

void Engine::NoteDestroyed(const Component& component) {
    auto* holder = component._gameObject;
    // A holder is noted once however many of its components go. The shared pointer below keeps it
    // alive until Compact has cleaned it.
    if (holder->_holdsDestroyed) return;
    holder->_holdsDestroyed = true;
    _holdersOfDestroyed.push_back(std::static_pointer_cast<GameObject>(holder->shared_from_this()));
}

void Engine::NoteDestroyed(const GameObject&) { _objectsDestroyed = true; }

void Engine::QueueStart(Component* component) {
    // Keeps a component from standing in the queue twice, for example when it is enabled, disabled
    // and enabled again before the next start pass.
    if (component->_startQueued || component->_started) return;
    component->_startQueued = true;
    _startQueue.push_back(component);
}

void Engine::QueueDestroy(Object* object) { _destroyQueue.push_back(object); }

void Engine::Bury(std::shared_ptr<Object> object) {
    _dirty = true;
    _graveyard.push_back(std::move(object));
}

void Engine::ForEachModule(void (IEngineModule::*hook)()) {
    // Over a snapshot: a module made during a hook joins from the next phase on.
    _moduleSnapshot.clear();
    for (const auto& m : _modules) _moduleSnapshot.push_back(m.module.get());
    for (size_t i = 0; i < _moduleSnapshot.size(); ++i) RunCallback([&] { (_moduleSnapshot[i]->*hook)(); });
}

void Engine::RunStarts() {
    // Starts queued by a Start run in the same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        // Taken by index, since a Start may append to the queue and move its storage.
        auto* component = _startQueue[i];
        if (!component->IsDestroyed()) RunCallback([&] { component->RunStart(); });
        else component->_startQueued = false;
    }
    _startQueue.clear();
}

template <class F>
void Engine::ForEachLive(FramePass& pass, F&& call) {
    // The calls change the list (components enabled, disabled, destroyed; started ones join only in RunStarts, so
    // components made during the pass wait for the next one). After a change the pass goes on after the place of
    // the component just called, whose memory lasts until the frame's end.
    auto& list = pass.live;
    for (size_t i = 0; i < list.size();) {
        Component* c = list[i];
        const uint64_t version = pass.version;
        RunCallback([&] { call(c); });
        // A component without its own override reaches the base version on its first call, which
        // sets this bit.
        if (c->_unusedPasses & pass.bit) PlaceInPasses(c); // leaves this pass for good
        if (pass.version == version) {
            ++i;
            continue;
        }
        // With orders 3, 5 and 8, if 5 disables 3, the list becomes 5, 8 and the search gives
        // index 1, which is 8. Simply counting on would have skipped it.
        i = std::upper_bound(list.begin(), list.end(), c->_order,
                             [](uint64_t order, const Component* other) { return order < other->_order; }) -
            list.begin();
    }
}

void Engine::RunFixedStep() {
    _time._inFixedStep = true;
    ForEachLive(_fixedUpdates, [](Component* c) { c->FixedUpdate(); });
    ForEachModule(&IEngineModule::FixedStep);
    // Reached even when a step throws, because RunCallback catches the error.
    _time._inFixedStep = false;
}

void Engine::ProcessDestroyQueue() {
    while (!_destroyQueue.empty()) {
        // The batch is moved out because finishing an object may queue more; those wait for the
        // next round of the outer loop.
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto* object : queue) {
            // An object may be queued twice, or be destroyed along with another one earlier in the
            // batch.
            if (object->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                go->FinishDestroy();
                if (go->_parent) {
                    std::erase(go->_parent->_children, go);
                    go->_parent = nullptr;
                }
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                c->Finish();
            }
            _dirty = true;
        }
    }
}

void Engine::Compact() {
    if (!_dirty) return;
    // The queue holds raw pointers, so destroyed components must leave it before their memory is
    // released below.
    std::erase_if(_startQueue, [](Component* c) { return c->IsDestroyed(); });
    // Only the objects noted as holding destroyed components give them up, not every object of the scenes.
    for (auto& holder : _holdersOfDestroyed) {
        auto& list = holder->_components;
        // The buried copies keep the components alive while the list is being changed, so no
        // destructor runs in the middle of the erase.
        for (auto& c : list)
            if (c->IsDestroyed()) Bury(c);
        std::erase_if(list, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
        holder->_holdsDestroyed = false;
    }
    _holdersOfDestroyed.clear();
    if (_objectsDestroyed) _scenes->RemoveDestroyed();
    _objectsDestroyed = false;
    // Buried objects may hold the last references to others; free them in rounds.
    while (!_graveyard.empty()) {
        // Moved out first, so that destructors which bury more objects add to a fresh list for the
        // next round.
        auto graveyard = std::move(_graveyard);
        _graveyard.clear();
    }
    _dirty = false;
}

void Engine::Step() {
    float frame = _settings.frameTime;
    _time._frameCount++;
    _time._unscaledDeltaTime = frame;
    _time._unscaledTime += frame;
    // The cap applies before the time scale and only to game time; the unscaled time and the clock
    // take the whole frame.
    float scaled = std::min(frame, Time::MAXIMUM_DELTA_TIME) * _time._timeScale;
    _time._deltaTime = scaled;
    _time._time += scaled;
    _clock.AdvanceSeconds(frame);

    RunStarts();
    float fixedDt = _time._fixedDeltaTime;
    // Fixed time catches up in whole steps and the rest carries over: at fixed time 0.04 and game
    // time 0.07, steps of 0.02 run once, to 0.06. The small tolerance keeps rounding from delaying
    // a step that is due now.
    while (_time._fixedTime + fixedDt <= _time._time + 1e-7) {
        _time._fixedTime += fixedDt;
        RunFixedStep();
    }

    ForEachLive(_updates, [](Component* c) { c->Update(); });
    ForEachModule(&IEngineModule::Update);
    ForEachLive(_lateUpdates, [](Component* c) { c->LateUpdate(); });
    ForEachModule(&IEngineModule::LateUpdate);

    ProcessDestroyQueue();
    _scenes->ProcessPendingLoads();
    // Runs again for objects queued while scenes were loading, so they too are finished before
    // Compact.
    ProcessDestroyQueue();
    Compact();
    ForEachModule(&IEngineModule::EndOfFrame);
}

bool Engine::QuitRequested() const { return _quitRequested || StopSignal::Received() != 0; }

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    // The small deduction absorbs rounding: 50.000001 frames become 50, not 51, while 50.5 still
    // become 51.
    const double frames = std::ceil(seconds / _settings.frameTime - 1e-4);
    // Written as a negation so that NaN is refused too, before the cast to int, which is undefined
    // for values out of range.
    if (!(frames <= std::numeric_limits<int>::max()))
        throw std::out_of_range("RunSeconds(" + std::to_string(seconds) + "): too many frames for one run");
    RunFrames(static_cast<int>(frames));
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Asked before each frame and once more after the last: a condition that already holds
        // steps nothing, and maxFrames 0 still tests it.
        if (condition()) return true;
        Step();
    }
    return condition();
}

} // namespace engine
