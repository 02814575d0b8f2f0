/*
 * Funnels code, range changes and pointer input into SetValue, which constrains the value and
 * notifies only when the result differs. Only pointer input checks IsInteractable.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float value) const {
    // Needs the minimum not above the maximum, which SetRange enforces.
    value = std::clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float constrained = Constrain(value);
    if (constrained == _value) return;
    _value = constrained;
    _onValueChanged.Invoke(_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument("Slider range " + std::to_string(minValue) + ".." + std::to_string(maxValue) +
                                    " has its minimum above its maximum");
    _minValue = minValue;
    _maxValue = maxValue;
    // Brings the value into the new range: 0.8 in 0..0.5 becomes 0.5 and is announced, while a
    // value that still fits stays silent.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    return _maxValue == _minValue ? 0 : (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(_minValue + std::clamp(t, 0.0f, 1.0f) * (_maxValue - _minValue)); }

void Slider::SetFromPointer(const PointerEventData& data) {
    auto* rect = GetComponent<RectTransform>();
    if (!IsInteractable() || !rect) return;
    Rect local = rect->LocalRect();
    if (local.width <= 0) return;
    // At width 200 and pivot 0.5 the left edge is -100, so a pointer at x 50 gives 150 / 200 =
    // 0.75. Pointers beyond the ends are clamped.
    SetNormalizedValue((rect->ScreenToLocalPoint(data.position).x - local.x) / local.width);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

} // namespace engine
