/*
 * Feeds one pointer's changes into Input and steps the engine so that the event system delivers
 * them. The gestures step after the press and again after the release, since a change is taken in
 * one frame later. CenterOf turns target objects into screen points before anything is pressed, so
 * a target that is not shown throws with the pointer still up.
 */
#include "engine/ui/PointerDriver.h"

#include <stdexcept>

#include "engine/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PointerDriver::Press(Vector2 screen) { _engine.Module<Input>().Press(screen, _pointerId); }
void PointerDriver::MoveTo(Vector2 screen) { _engine.Module<Input>().Move(screen, _pointerId); }
void PointerDriver::Release() { _engine.Module<Input>().Release(_pointerId); }

GameObject* PointerDriver::TapAt(Vector2 screen) {
    Press(screen);
    _engine.Step();
    return TapRelease();
}

GameObject* PointerDriver::Tap(const GameObject& target) { return TapAt(CenterOf(target)); }

bool PointerDriver::Reaches(const GameObject& target, std::optional<Vector2>* centreOut) {
    Vector2 centre;
    try {
        centre = CenterOf(target);
    } catch (const std::invalid_argument&) {
        return false; // not shown (yet)
    }
    if (centreOut) *centreOut = centre;
    // A hit on a child counts, so touching a button's label reaches the button; an object outside
    // the target that covers the point does not.
    for (auto* hit = EventSystem::Current().Raycast(centre).gameObject.Get(); hit; hit = hit->Parent())
        if (hit == &target) return true;
    return false;
}

GameObject* PointerDriver::DoubleTap(const GameObject& target, float interval) {
    // The negated test refuses NaN as well as negative values.
    if (!(interval >= 0)) throw std::invalid_argument("a double tap needs an interval of 0 seconds or more");
    const Vector2 centre = CenterOf(target);
    TapAt(centre);
    const double firstRelease = _engine.GetTime().UnscaledTime();
    const double frame = _engine.GetSettings().frameTime;
    // With frames of 0.1 s and an interval of 0.3 s, counted from the first release, the press
    // lands at 0.1 s, one more step reaches 0.2 s and the release lands at 0.3 s. The gap is at
    // least two frames, even for an interval of 0.
    Press(centre);
    _engine.Step();
    // The release is taken in at the next frame: step while that frame still lands in time.
    while (_engine.GetTime().UnscaledTime() + 2 * frame <= firstRelease + interval + 1e-6) _engine.Step();
    return TapRelease();
}

GameObject* PointerDriver::TapRelease() {
    // The press frame must have run by now: PointerData is null for a pointer never pressed.
    const PointerEventData* data = _engine.Module<EventSystem>().PointerData(_pointerId);
    // Held as a Ref across the step, because handlers run during the release and may destroy the
    // object.
    Ref<GameObject> hit = data->pointerPressRaycast.gameObject;
    Release();
    _engine.Step();
    return hit.Get();
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    if (frames < 1) throw std::invalid_argument("Drag needs at least one frame of movement");
    Press(from);
    _engine.Step();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land on `to`: x from 0 to 100 in 4 frames gives 25,
        // 50, 75, 100.
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        _engine.Step();
    }
    Release();
    _engine.Step();
}

void PointerDriver::Drag(const GameObject& from, const GameObject& to, int frames) {
    Drag(CenterOf(from), CenterOf(to), frames);
}

void PointerDriver::DragBy(const GameObject& from, Vector2 offset, int frames) {
    const Vector2 start = CenterOf(from);
    Drag(start, start + offset, frames);
}

Vector2 PointerDriver::CenterOf(const GameObject& target) {
    if (!target.ActiveInHierarchy()) throw std::invalid_argument("'" + target.Path() + "' is not shown (inactive)");
    if (auto* rect = target.GetComponent<RectTransform>(); rect && Canvas::RootOf(target))
        return rect->ScreenRect().Center();
    // A world object is touched through its collider, where the main camera shows it.
    auto* collider = target.GetComponent<Collider2D>();
    auto* camera = Camera::Main();
    if (!collider || !camera)
        throw std::invalid_argument("'" + target.Path() +
                                    "' is neither a UI object on a canvas nor a collider the main camera sees");
    const Vector2 offset = collider->Offset();
    // The offset is local to the object, so it goes through the transform before the camera
    // projects it.
    return camera->WorldToScreenPoint(target.GetTransform().TransformPoint({offset.x, offset.y, 0})).XY();
}

} // namespace engine
