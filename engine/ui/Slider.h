#pragma once
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rectangle from left (minimum) to right (maximum). Values are clamped (and rounded
// with whole numbers); listeners hear every change of the value, and only changes.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = Constrain(value); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Throws std::invalid_argument when min > max; the value is brought into the new range.
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // The value's place in the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& data);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    UiEvent<float> _onValueChanged;
};

} // namespace engine
