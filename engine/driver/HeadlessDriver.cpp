/*
 * Plays script steps in order against a running engine, as a finger and a keyboard would. For
 * steps that name an object, AwaitTarget runs frames until the object is reachable and has stopped
 * moving, and then PointerDriver or the text field acts on it. A target that is missing or stays
 * covered throws with its script line. A quit request is checked before every step and again
 * before a found target is used, since the frames run while waiting can raise it.
 */
#include "engine/driver/HeadlessDriver.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

HeadlessDriver::HeadlessDriver(Engine& engine, std::vector<DriverStep> steps, ScreenshotTaker screenshots)
    : _engine(engine), _steps(std::move(steps)), _screenshots(std::move(screenshots)) {}

// "Hand/Card[2]" splits at offset 9 into "Hand/Card" and 2. Anything that is not a plain rank
// comes back whole with rank 1: empty brackets, non-digits, a leading zero or more than three
// digits. These limits keep the rank between 1 and 999, so stoi can neither overflow nor yield
// zero.
std::pair<std::string, int> HeadlessDriver::SplitRank(const std::string& pathOrName) {
    const auto open = pathOrName.rfind('[');
    if (open == std::string::npos || pathOrName.back() != ']' || open + 2 >= pathOrName.size()) return {pathOrName, 1};
    const auto digits = pathOrName.substr(open + 1, pathOrName.size() - open - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3 || digits[0] == '0')
        return {pathOrName, 1};
    return {pathOrName.substr(0, open), std::stoi(digits)};
}

GameObject* HeadlessDriver::FindTarget(const std::string& pathOrName) { return GameObject::Find(pathOrName); }

// Compares full paths when the name contains '/', plain names otherwise. A rank above 1 that is
// not met yields null, so the wait does not settle for a different object.
GameObject* HeadlessDriver::FindDragStart(const std::string& pathOrName) {
    // A hit on a child counts too: the climb through the parents finds the handler when, say, an
    // icon inside a draggable card is hit.
    const auto takesDrags = [](GameObject* hit) {
        for (; hit; hit = hit->Parent())
            for (const auto& component : hit->Components())
                if ((dynamic_cast<IBeginDragHandler*>(component.get()) ||
                     dynamic_cast<IDragHandler*>(component.get())) &&
                    component->IsActiveAndEnabled())
                    return true;
        return false;
    };
    const auto [name, rank] = SplitRank(pathOrName);
    std::vector<GameObject*> all; // every shown object of that path or name, in hierarchy order
    const bool path = name.find('/') != std::string::npos;
    const std::function<void(GameObject*)> walk = [&](GameObject* object) {
        // An inactive object hides its whole subtree, so the walk stops here.
        if (!object->ActiveInHierarchy()) return;
        if ((path ? object->Path() : object->Name()) == name) all.push_back(object);
        for (auto* child : object->Children()) walk(child);
    };
    for (auto* scene : SceneManager::Get().LoadedScenes())
        for (auto* root : scene->Roots()) walk(root);
    int movable = 0;
    for (auto* candidate : all) {
        std::optional<Vector2> centre;
        // The count goes up only after both tests pass, so covered or fixed matches use up no
        // rank: with three matches and the first covered, rank 2 returns the third.
        if (PointerDriver::Reaches(*candidate, &centre) &&
            takesDrags(EventSystem::Current().Raycast(*centre).gameObject.Get()) && ++movable == rank)
            return candidate;
    }
    // None (or too few) moves yet: the first match, which the wait reports on if nothing changes.
    return all.empty() || rank > 1 ? nullptr : all.front();
}

GameObject& HeadlessDriver::AwaitTarget(const DriverStep& step, const std::string& name, bool toDrag) {
    // Ready once reachable and still: a view that pops in moves its buttons for a few frames.
    GameObject* found = nullptr;
    std::optional<Vector2> last;
    // Still means the same centre on two successive checks, so the first check never succeeds:
    // centres (10, 5), (12, 5), (12, 5) are ready on the third. The object is looked up afresh
    // each time, because the frames in between may replace it.
    auto ready = [&] {
        found = toDrag ? FindDragStart(name) : FindTarget(name);
        std::optional<Vector2> centre;
        bool reachable = found && PointerDriver::Reaches(*found, &centre);
        bool still = reachable && last && centre && *last == *centre;
        last = centre;
        return still;
    };
    int frames = static_cast<int>(TARGET_TIMEOUT / _engine.GetSettings().frameTime);
    // Running out of frames is not an error in itself; the checks below decide. A target that is
    // reachable but still moving is returned as it is.
    _engine.RunUntil([&] { return ready() || _engine.QuitRequested(); }, frames);
    if (!found) throw std::runtime_error("script line " + std::to_string(step.line) + ": no object '" + name + "'");
    // A covered target is no error once quitting, because Run checks the request before it acts on
    // the target.
    if (!PointerDriver::Reaches(*found) && !_engine.QuitRequested())
        throw std::runtime_error("script line " + std::to_string(step.line) + ": '" + name +
                                 "' is covered or not shown, no finger reaches it");
    return *found;
}

void HeadlessDriver::Run() {
    PointerDriver pointer(_engine);
    for (const auto& step : _steps) {
        // Catches a quit raised while the previous step ran frames, such as a wait.
        if (_engine.QuitRequested()) return;
        switch (step.kind) {
        case DriverStep::Kind::Wait: _engine.RunSeconds(step.seconds); break;
        case DriverStep::Kind::Clock:
            Log::Info("[Driver] clock +" + std::to_string(step.seconds) + " s");
            _engine.Clock().AdvanceSeconds(step.seconds);
            break;
        case DriverStep::Kind::Tap: {
            auto& target = AwaitTarget(step, step.target);
            if (_engine.QuitRequested()) return;
            Log::Info("[Driver] tap " + target.Path());
            pointer.Tap(target);
            break;
        }
        case DriverStep::Kind::DoubleTap: {
            auto& target = AwaitTarget(step, step.target);
            if (_engine.QuitRequested()) return;
            Log::Info("[Driver] double tap " + target.Path());
            pointer.DoubleTap(target, step.seconds);
            break;
        }
        case DriverStep::Kind::Drag: {
            auto& from = AwaitTarget(step, step.target, true);
            if (step.dragTarget.empty()) {
                if (_engine.QuitRequested()) return;
                Log::Info("[Driver] drag " + from.Path() + " by " + std::to_string(step.offsetX) + ", " +
                          std::to_string(step.offsetY));
                pointer.DragBy(from, {step.offsetX, step.offsetY}, DRAG_FRAMES);
                break;
            }
            auto& to = AwaitTarget(step, step.dragTarget);
            if (_engine.QuitRequested()) return;
            Log::Info("[Driver] drag " + from.Path() + " -> " + to.Path());
            pointer.Drag(from, to, DRAG_FRAMES);
            break;
        }
        case DriverStep::Kind::Screenshot:
            // Checked when the step is reached, so a script without screenshots runs without a
            // taker.
            if (!_screenshots)
                throw std::runtime_error("script line " + std::to_string(step.line) +
                                         ": a screenshot needs a display, and this run draws nothing");
            Log::Info("[Driver] screenshot " + step.target);
            _screenshots(step.target);
            break;
        case DriverStep::Kind::Key: {
            const auto key = ParseEnum<KeyCode>(step.target);
            Log::Info("[Driver] key " + step.target);
            // One frame runs with the key down and one after its release, so code that polls the
            // keyboard can see both states.
            Keyboard::Get().Press(key);
            _engine.Step();
            Keyboard::Get().Release(key);
            _engine.Step();
            break;
        }
        case DriverStep::Kind::Type: {
            auto& target = AwaitTarget(step, step.target);
            if (_engine.QuitRequested()) return;
            auto* field = target.GetComponentInChildren<InputField>();
            if (!field)
                throw std::runtime_error("script line " + std::to_string(step.line) + ": '" + step.target +
                                         "' holds no text field to type into");
            Log::Info("[Driver] type '" + step.text + "' into " + target.Path());
            field->SetText(step.text);
            break;
        }
        case DriverStep::Kind::Pause: Application::Pause(); break;
        case DriverStep::Kind::Resume: Application::Resume(); break;
        // Returns at once, so steps written after a quit are not run.
        case DriverStep::Kind::Quit: Application::Quit(); return;
        }
    }
}

} // namespace engine
