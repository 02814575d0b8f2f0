#include "engine/ui/PointerDriver.h"

#include <stdexcept>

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
    const PointerEventData* data = _engine.Module<EventSystem>().PointerData(_pointerId);
    Ref<GameObject> hit = data->pointerPressRaycast.gameObject;
    Release();
    _engine.Step();
    return hit.Get();
}

GameObject* PointerDriver::Tap(const GameObject& target) { return TapAt(CenterOf(target)); }

void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    if (frames < 1) throw std::invalid_argument("Drag needs at least one frame of movement");
    Press(from);
    _engine.Step();
    for (int i = 1; i <= frames; ++i) {
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        _engine.Step();
    }
    Release();
    _engine.Step();
}

void PointerDriver::Drag(const GameObject& from, const GameObject& to, int frames) {
    Drag(CenterOf(from), CenterOf(to), frames);
}

Vector2 PointerDriver::CenterOf(const GameObject& target) {
    auto* rect = target.GetComponent<RectTransform>();
    if (!target.ActiveInHierarchy() || !rect || !Canvas::RootOf(target))
        throw std::invalid_argument("'" + target.Path() + "' is not a UI object shown on a canvas");
    return rect->ScreenRect().Center();
}

} // namespace engine
