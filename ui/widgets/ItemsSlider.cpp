/*
 * Slides items between a button's position and their own places. Start records those places and
 * gathers the items at the button; SetExpanded changes the target state, and Update moves the
 * progress toward it frame by frame. A change during a slide therefore turns back from the current
 * place.
 */
#include "ui/widgets/ItemsSlider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Library::Widgets {

void ItemsSlider::Start() {
    auto* button = _button.Get();
    if (auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr)
        _initPosition = rect->AnchoredPosition();
    _visiblePositions.clear();
    for (auto& item : _items) {
        // A missing item still takes a slot, because PlaceItems pairs items and positions by
        // index.
        _visiblePositions.push_back(item ? item->AnchoredPosition() : engine::Vector2{});
        if (item) item->SetAnchoredPosition(_initPosition);
    }
    _progress = 0;
    _expanded = false;
    if (button)
        button->OnClick().AddListener([self = engine::Ref<ItemsSlider>(this)] {
            if (self) self->SetExpanded(!self->_expanded, true);
        });
}

void ItemsSlider::Update() {
    const float step = engine::Time::Get().DeltaTime() / _animDuration;
    if (_progress > 0 && !_expanded) _progress -= step;
    else if (_progress < 1 && _expanded) _progress += step;
    else return;
    _progress = std::clamp(_progress, 0.0f, 1.0f);
    PlaceItems();
}

void ItemsSlider::PlaceItems() {
    for (size_t i = 0; i < _items.size() && i < _visiblePositions.size(); ++i)
        if (auto* item = _items[i].Get())
            item->SetAnchoredPosition(_initPosition + (_visiblePositions[i] - _initPosition) * _progress);
}

void ItemsSlider::SetExpanded(bool expanded, bool animated) {
    if (expanded == _expanded) return;
    _expanded = expanded;
    if (!animated) {
        // Puts the progress at its end value, so Update has nothing left to animate.
        _progress = expanded ? 1.0f : 0.0f;
        PlaceItems();
    }
    OnExpandChanged.Invoke(_expanded);
}

} // namespace Library::Widgets
