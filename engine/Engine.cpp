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
    g_current = this;
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    _scenes->DestroyAllScenes();
    _fixedUpdates.clear();
    _updates.clear();
    _lateUpdates.clear();
    _graveyard.clear();
    _modules.clear();
    _scenes.reset();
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
    auto at = std::find_if(_modules.begin(), _modules.end(), [&](const ModuleEntry& m) { return m.order > order; });
    _modules.insert(at, ModuleEntry{type, order, std::move(module)});
}

void Engine::Register(Component* component) {
    _fixedUpdates.push_back(component);
    _updates.push_back(component);
    _lateUpdates.push_back(component);
}

void Engine::QueueStart(Component* component) {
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
        auto* component = _startQueue[i];
        if (!component->IsDestroyed()) RunCallback([&] { component->RunStart(); });
        else component->_startQueued = false;
    }
    _startQueue.clear();
}

template <class F>
void Engine::ForEachLive(std::vector<Component*>& pass, uint8_t bit, F&& call) {
    // Components added during the pass wait for the next one.
    const size_t count = pass.size();
    for (size_t i = 0; i < count; ++i) {
        auto* c = pass[i];
        if (!c->_started || !c->IsActiveAndEnabled()) continue;
        RunCallback([&] { call(c); });
        if (c->_unusedPasses & bit) _passesToTrim = true; // its memory lasts until the frame's end
    }
}

void Engine::RunFixedStep() {
    _time._inFixedStep = true;
    ForEachLive(_fixedUpdates, Component::FIXED_UPDATE_PASS, [](Component* c) { c->FixedUpdate(); });
    ForEachModule(&IEngineModule::FixedStep);
    _time._inFixedStep = false;
}

void Engine::ProcessDestroyQueue() {
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto* object : queue) {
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
    if (_passesToTrim || _dirty) {
        auto trim = [](std::vector<Component*>& pass, uint8_t bit) {
            std::erase_if(pass, [bit](Component* c) { return c->IsDestroyed() || (c->_unusedPasses & bit); });
        };
        trim(_fixedUpdates, Component::FIXED_UPDATE_PASS);
        trim(_updates, Component::UPDATE_PASS);
        trim(_lateUpdates, Component::LATE_UPDATE_PASS);
        _passesToTrim = false;
    }
    if (!_dirty) return;
    std::erase_if(_startQueue, [](Component* c) { return c->IsDestroyed(); });
    for (auto* scene : _scenes->LoadedScenes())
        for (auto& o : scene->_objects) {
            auto& list = o->_components;
            for (auto& c : list)
                if (c->IsDestroyed()) Bury(c);
            std::erase_if(list, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
        }
    _scenes->RemoveDestroyed();
    // Buried objects may hold the last references to others; free them in rounds.
    while (!_graveyard.empty()) {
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
    float scaled = std::min(frame, Time::MAXIMUM_DELTA_TIME) * _time._timeScale;
    _time._deltaTime = scaled;
    _time._time += scaled;
    _clock.AdvanceSeconds(frame);

    RunStarts();
    float fixedDt = _time._fixedDeltaTime;
    while (_time._fixedTime + fixedDt <= _time._time + 1e-7) {
        _time._fixedTime += fixedDt;
        RunFixedStep();
    }

    ForEachLive(_updates, Component::UPDATE_PASS, [](Component* c) { c->Update(); });
    ForEachModule(&IEngineModule::Update);
    ForEachLive(_lateUpdates, Component::LATE_UPDATE_PASS, [](Component* c) { c->LateUpdate(); });
    ForEachModule(&IEngineModule::LateUpdate);

    ProcessDestroyQueue();
    _scenes->ProcessPendingLoads();
    ProcessDestroyQueue();
    Compact();
    ForEachModule(&IEngineModule::EndOfFrame);
}

bool Engine::QuitRequested() const { return _quitRequested || StopSignal::Received() != 0; }

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    const double frames = std::ceil(seconds / _settings.frameTime - 1e-4);
    if (!(frames <= std::numeric_limits<int>::max()))
        throw std::out_of_range("RunSeconds(" + std::to_string(seconds) + "): too many frames for one run");
    RunFrames(static_cast<int>(frames));
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

} // namespace engine
