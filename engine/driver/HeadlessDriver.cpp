#include "engine/driver/HeadlessDriver.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/PointerDriver.h"

namespace engine {

HeadlessDriver::HeadlessDriver(Engine& engine, std::vector<DriverStep> steps)
    : _engine(engine), _steps(std::move(steps)) {}

GameObject* HeadlessDriver::FindTarget(const std::string& pathOrName) { return GameObject::Find(pathOrName); }

GameObject& HeadlessDriver::AwaitTarget(const DriverStep& step, const std::string& name) {
    GameObject* found = nullptr;
    int frames = static_cast<int>(TARGET_TIMEOUT / _engine.GetSettings().frameTime);
    _engine.RunUntil([&] { return (found = FindTarget(name)) != nullptr || _engine.QuitRequested(); }, frames);
    if (!found) throw std::runtime_error("script line " + std::to_string(step.line) + ": no object '" + name + "'");
    return *found;
}

void HeadlessDriver::Run() {
    PointerDriver pointer(_engine);
    for (const auto& step : _steps) {
        if (_engine.QuitRequested()) return;
        switch (step.kind) {
        case DriverStep::Kind::Wait:
            _engine.RunSeconds(step.seconds);
            break;
        case DriverStep::Kind::Tap: {
            auto& target = AwaitTarget(step, step.target);
            if (_engine.QuitRequested()) return;
            Log::Info("[Driver] tap " + target.Path());
            pointer.Tap(target);
            break;
        }
        case DriverStep::Kind::Drag: {
            auto& from = AwaitTarget(step, step.target);
            auto& to = AwaitTarget(step, step.dragTarget);
            if (_engine.QuitRequested()) return;
            Log::Info("[Driver] drag " + from.Path() + " -> " + to.Path());
            pointer.Drag(from, to, DRAG_FRAMES);
            break;
        }
        case DriverStep::Kind::Pause:
            Application::Pause();
            break;
        case DriverStep::Kind::Resume:
            Application::Resume();
            break;
        case DriverStep::Kind::Quit:
            Application::Quit();
            return;
        }
    }
}

} // namespace engine
