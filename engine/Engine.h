#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class Component;
class Object;

// A part of the engine that runs in the frame beside the components (routines, tweens, physics,
// input ...). Made on first use by Engine::Module<T>(); T(Engine&) and T::ORDER set its place:
// lower orders run first in each phase.
class IEngineModule {
public:
    virtual ~IEngineModule() = default;
    virtual void FixedStep() {}  // after the components' FixedUpdate
    virtual void Update() {}     // after the components' Update
    virtual void LateUpdate() {} // after the components' LateUpdate
    virtual void EndOfFrame() {} // after deferred destruction and scene loads
};

// The host: owns the clocks, the scenes and the modules, and advances frames on a virtual clock.
// One engine is current at a time; the static accessors of the engine's types reach it.
//
// Frame order: time advances; pending Start calls; fixed steps (FixedUpdate, then the modules'
// FixedStep) as game time requires; Update, then the modules' Update; LateUpdate, then the modules'
// LateUpdate; deferred destruction; pending scene loads; the modules' EndOfFrame.
class Engine {
public:
    struct Settings {
        float frameTime = 1.0f / 60.0f;
        int64_t startUtcTicks = 0; // 0: the system's time now
        std::string dataFolder;    // stored state; empty: a fresh temporary folder per engine
        std::string contentFolder; // the game's data files; empty: the source tree's data/
        uint32_t randomSeed = 12345;
    };

    Engine();
    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const Settings& GetSettings() const { return _settings; }
    Time& GetTime() { return _time; }
    SceneManager& Scenes() { return *_scenes; }
    VirtualUtcClock& Clock() { return _clock; }

    template <class T>
    T& Module();

    void Step();
    void RunFrames(int frames);
    // The frames that cover the seconds; a span whose frame count an int cannot hold throws
    // std::out_of_range.
    void RunSeconds(double seconds);
    // Steps until the condition holds; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    void RequestQuit() { _quitRequested = true; }
    // A quit asked by the game, or a stop asked of the process (StopSignal); frames stop after it.
    bool QuitRequested() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    void Register(Component* component);
    // Puts the component into the lists of the frame passes it takes part in now, or takes it out.
    void PlaceInPasses(Component* component);
    // Notes what the end of the frame has to give up: an object holding a destroyed component, a destroyed object.
    void NoteDestroyed(const Component& component);
    void NoteDestroyed(const GameObject& object);
    void QueueStart(Component* component);
    void QueueDestroy(Object* object);
    // Keeps an object's memory until the end of the frame, so no raw pointer dies mid-frame.
    void Bury(std::shared_ptr<Object> object);

    IEngineModule* FindModule(std::type_index type) const;
    void AddModule(std::type_index type, int order, std::unique_ptr<IEngineModule> module);

    void ForEachModule(void (IEngineModule::*hook)());
    void RunStarts();
    void RunFixedStep();
    // A frame pass's components: the started, active and enabled ones whose call has not reached the base
    // version, in creation order. Its version grows with every change of the list.
    struct FramePass {
        uint8_t bit = 0;
        std::vector<Component*> live;
        uint64_t version = 0;
    };
    // Calls `call` on the components of a pass, each once and in order if it is still in the pass at its turn.
    template <class F>
    void ForEachLive(FramePass& pass, F&& call);
    void ProcessDestroyQueue();
    void Compact();

    Settings _settings;
    std::string _tempDataFolder;
    Time _time;
    VirtualUtcClock _clock;
    std::unique_ptr<SceneManager> _scenes;
    struct ModuleEntry {
        std::type_index type;
        int order;
        std::unique_ptr<IEngineModule> module;
    };
    std::vector<ModuleEntry> _modules;
    std::vector<IEngineModule*> _moduleSnapshot;
    FramePass _fixedUpdates, _updates, _lateUpdates;
    uint64_t _registered = 0; // the components made so far
    std::vector<Component*> _startQueue;
    std::vector<Object*> _destroyQueue;
    std::vector<std::shared_ptr<Object>> _graveyard;
    std::vector<std::shared_ptr<GameObject>> _holdersOfDestroyed;
    bool _objectsDestroyed = false;
    bool _dirty = false;
    bool _quitRequested = false;
    Engine* _previous;
};

template <class T>
T& Engine::Module() {
    if (auto* found = FindModule(typeid(T))) return static_cast<T&>(*found);
    auto module = std::make_unique<T>(*this);
    T& ref = *module;
    AddModule(typeid(T), T::ORDER, std::move(module));
    return ref;
}

} // namespace engine
